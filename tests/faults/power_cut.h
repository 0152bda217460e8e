// What a power cut may leave on the disk: the seam's record of the changes a
// starter made (core/platform/file_seam_win.cpp, STARTER_POWER_DIR) and one
// state the disk may really hold after it, chosen by a seed, for two kinds
// of media. No Windows header here.
//
// What is durable, on both kinds:
//  - data (a write, an emptying, a rewrite of a settings file, a copy's
//    bytes, a change of times) once its file was flushed (FlushFileBuffers on
//    any handle of that file) after it; an unflushed one is kept whole, lost,
//    or torn: each 512-byte sector it wrote holds the new bytes, the old, or
//    zeros;
//  - a move with MOVEFILE_WRITE_THROUGH counts as no flush: Wine makes it a
//    plain rename (seen here: rename(2) and no fsync), and so does the
//    platform on a handheld's SD card.
// Ordered media (NTFS, ext4 with its journal): a flush of any file or folder
// commits every earlier change of the names (create, move, delete, new
// folder, attributes); those since the last flush survive as a prefix, in
// order.
// Unordered media (FAT32, exFAT): a change of names is durable only once it
// is flushed itself: a new file (or its attributes) by a flush of that file
// or of its folder, a move or delete by a flush of its folder (both folders
// of a move between two). Any subset of the others survives, except that a
// change that needs a lost one is lost too: a move or delete of a name whose
// making was lost, a new name in place of one whose removal was lost, an
// entry in a folder whose making was lost.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

enum class Media { Ordered, Unordered };
const char* MediaName(Media media);  // "ordered", "unordered"

// A file or folder as the disk holds it.
struct DiskEntry {
    std::string path;  // as the record spells it
    bool exists = false;
    bool directory = false;
    std::string content;
    std::uint32_t attributes = 0;
    std::uint64_t written = 0;  // FILETIME numbers
    std::uint64_t accessed = 0;
};

// Every path the record names, by its lower-case spelling.
using DiskState = std::map<std::string, DiskEntry>;

// The seed's state: seed 0 keeps only what is durable; seed 1 keeps every
// change of names and tears every unflushed write sector by sector; any
// other seed chooses each at random (mixed with the call the cut fell on, so
// that each call gets states of its own).
struct CutChoice {
    Media media = Media::Ordered;
    unsigned seed = 0;
    long call = 0;
};
// The seed of the disk as the starter left it: everything kept whole.
inline constexpr unsigned kNothingLost = ~0u;

// The state of every path the record names after a power cut at its end.
// blob reads the bytes the record names. False (with why) when the record
// cannot be read.
bool StateAfterCut(const std::string& record, const std::function<std::string(const std::string&)>& blob,
                   const CutChoice& choice, DiskState& state, std::string& why);
