/*
 * Turns the text record of a run's disk changes into one disk state that a power cut could have
 * left. Reader parses the lines into a Timeline: file bodies, changes of names, changes of data
 * and flushes, all numbered by one counter so that any flush can be placed before or after any
 * change. StateAfterCut then picks the name changes that survive, replays the data changes over
 * copies of the bodies, and replays the surviving names over the initial ones. The two halves meet
 * through the body index, so a name can outlive its data and data can outlive its name.
 */
#include "faults/power_cut.h"

#include "faults/seam_log.h"
#include "support/seeded_random.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// Apply rounds an offset down to a multiple of this, so a torn write at offset 700 begins with the
// sector at 512.
constexpr std::size_t kSector = 512;

// All before the last backslash, without it: "c:\x\a.ini" gives "c:\x". A key with no backslash
// gives an empty folder, which FlushedAfter treats as no folder.
std::string FolderOf(const std::string& key)
{
    const auto slash = key.rfind('\\');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

// Text that does not start with a number gives 0, so a malformed field does not make the record
// unreadable.
std::uint64_t Number(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

// A file's body, apart from the names it has.
struct Body {
    std::string content;
    std::uint32_t attributes = 0;
    std::uint64_t written = 0;
    std::uint64_t accessed = 0;
};

// A change of names: a new name for a body (made, copied or moved there), a
// name taken away (moved off or deleted), a new folder, new attributes.
struct NameChange {
    std::size_t at = 0;  // its place among all changes
    std::string bound;   // key of the name it gives a body, or empty
    std::string boundPath;
    std::string unbound;  // key of the name it takes away, or empty
    std::string folder;   // key of the folder it makes, or empty
    int body = -1;        // the body it names or gives attributes to
    // Set when no name changes: the replay then stores the attributes for the body and leaves the
    // names alone.
    bool attributesOnly = false;
    std::uint32_t attributes = 0;
    std::vector<std::string> folders;  // whose flush makes it durable
    bool flushOfBody = false;          // a flush of its body makes it durable too
    std::vector<std::size_t> needs;    // indices of the name changes it needs
};

// A change of a body's data.
struct DataChange {
    std::size_t at = 0;
    int body = -1;
    // Write patches bytes at offset, Rewrite replaces the whole content, Empty clears it and Times
    // leaves it alone. All four set both times.
    enum Kind { Write, Empty, Rewrite, Times } kind = Write;
    std::uint64_t offset = 0;
    std::string bytes;  // written at offset, or the whole new content
    std::uint64_t written = 0;
    std::uint64_t accessed = 0;
};

// One of body and folder is filled in, by what the handle was opened on. A handle the record never
// opened gives neither.
struct Flush {
    std::size_t at = 0;
    int body = -1;       // a file's flush
    std::string folder;  // a folder's
};

// The record, followed on the timeline the starter saw: every name bound to
// the body it had then.
struct Timeline {
    std::vector<Body> bodies;  // as before the first change (empty when made)
    // The names and folders before the run; the surviving name changes are replayed over copies of
    // these.
    std::map<std::string, int> initialNames;
    std::set<std::string> initialFolders;
    std::map<std::string, std::string> spelling;  // key -> path
    std::vector<NameChange> names;
    std::vector<DataChange> data;
    std::vector<Flush> flushes;
};

// Follows the record in order and keeps the names, folders and handles as they stood at each line,
// so that a line is tied to the body it acted on at that moment. Lines must come in record order,
// since places and needs are given out as they arrive.
class Reader {
public:
    // Both arguments are held by reference and must outlive the reader.
    Reader(Timeline& timeline, const std::function<std::string(const std::string&)>& blob)
        : t_(timeline), blob_(blob)
    {
    }

    // Adds the effect of one split line to the timeline. False, with why set, for an unknown kind
    // or too few fields; what earlier lines added stays. f must have at least one field, which
    // SplitTabs ensures.
    bool Line(const std::vector<std::string>& f, std::string& why)
    {
        const std::string& kind = f[0];
        // The count includes the kind itself, so need(3) asks for two fields after it. It has to
        // come before the fields are read, as f[i] checks no bounds.
        auto need = [&](std::size_t count) {
            if (f.size() >= count)
                return true;
            why = "a short \"" + kind + "\" line";
            return false;
        };
        if (kind == "image") {
            if (!need(3))
                return false;
            const std::string key = Know(f[1]);
            // Only the first image of a path counts; a later one would replace the body that
            // earlier changes refer to. An absent path gets no body, but Know has noted it, so it
            // still appears in the final state.
            if (seen_.insert(key).second && f[2] != "absent") {
                if (!need(7))
                    return false;
                if (f[2] == "dir") {
                    t_.initialFolders.insert(key);
                    folders_.insert(key);
                } else {
                    const int body = NewBody(blob_(f[6]), Number(f[3]), Number(f[4]), Number(f[5]));
                    t_.initialNames[key] = body;
                    names_[key] = body;
                }
            }
        } else if (kind == "create") {
            if (!need(5))
                return false;
            // A new body even if the name already has one. The old body stays in the timeline, so
            // when this change is lost the name still leads to the old file.
            const int body = NewBody("", Number(f[2]), Number(f[3]), Number(f[4]));
            Bind(f[1], body, true);
        } else if (kind == "open") {
            if (!need(3))
                return false;
            const std::string key = Know(f[1]);
            // Resolved at the open, so a later move or delete of the name leaves the handle on the
            // same body. A path that is neither a known folder nor a known file gives body -1.
            handles_[f[2]] = folders_.count(key) != 0 ? Handle{-1, key} : Handle{BodyAt(key), ""};
        } else if (kind == "truncate" || kind == "write" || kind == "time") {
            // Both layouts end with the two times. A write has kind, handle, offset, blob name,
            // written, accessed (6 fields); the others have kind, handle, written, accessed (4).
            const std::size_t count = kind == "write" ? 6 : 4;
            if (!need(count))
                return false;
            DataChange change;
            change.at = at_++;
            change.body = handles_[f[1]].body;
            change.kind = kind == "write" ? DataChange::Write : kind == "truncate" ? DataChange::Empty : DataChange::Times;
            if (kind == "write") {
                change.offset = Number(f[2]);
                change.bytes = blob_(f[3]);
            }
            change.written = Number(f[count - 2]);
            change.accessed = Number(f[count - 1]);
            // A change through a handle without a body is dropped, which keeps the index into
            // bodies valid during the replay. Its place number is used up all the same.
            if (change.body >= 0)
                t_.data.push_back(change);
        } else if (kind == "flush") {
            if (!need(2))
                return false;
            const Handle& handle = handles_[f[1]];
            t_.flushes.push_back({at_++, handle.body, handle.folder});
        } else if (kind == "move") {
            if (!need(4))
                return false;
            const std::string from = Know(f[1]);
            // Read before Unbind, which erases the name. Bind then completes the same NameChange,
            // so a cut keeps or loses both halves of the move together.
            const int body = BodyAt(from);
            NameChange change = Unbind(from);
            Bind(f[2], body, false, &change);
        } else if (kind == "copy") {
            if (!need(7))
                return false;
            // The name and the bytes are separate changes: if the name survives and the bytes are
            // lost, the copy is there but empty.
            const int body = NewBody("", Number(f[3]), Number(f[4]), Number(f[5]));
            Bind(f[2], body, true);
            Rewrite(body, blob_(f[6]), Number(f[4]), Number(f[5]));
        } else if (kind == "profile") {
            if (!need(5))
                return false;
            const std::string key = Know(f[1]);
            int body = BodyAt(key);
            // A write to a missing settings file also makes it, so the line gives a name change
            // and a rewrite; for an existing file it gives the rewrite alone.
            if (body < 0) {
                body = NewBody("", 0x20, Number(f[3]), Number(f[4]));
                Bind(f[1], body, true);
            }
            Rewrite(body, blob_(f[2]), Number(f[3]), Number(f[4]));
        } else if (kind == "delete") {
            if (!need(2))
                return false;
            // Only the name goes. The body keeps its content, so a lost delete brings the file
            // back whole.
            NameChange change = Unbind(Know(f[1]));
            Add(change);
        } else if (kind == "mkdir") {
            if (!need(2))
                return false;
            // A folder has no body; a flush of its parent settles it. After making c:\a and then
            // c:\a\b, the second change needs the first.
            const std::string key = Know(f[1]);
            NameChange change;
            change.folder = key;
            change.folders = {FolderOf(key)};
            Needs(change, FolderOf(key));
            made_[key] = Add(change);
            folders_.insert(key);
        } else if (kind == "attributes") {
            if (!need(3))
                return false;
            const std::string key = Know(f[1]);
            NameChange change;
            change.body = BodyAt(key);
            change.attributesOnly = true;
            change.attributes = static_cast<std::uint32_t>(Number(f[2]));
            change.folders = {FolderOf(key)};
            change.flushOfBody = true;
            if (auto made = made_.find(key); made != made_.end())
                change.needs.push_back(made->second);
            // A path without a body, such as a folder, is skipped: the final state carries
            // attributes for files only.
            if (change.body >= 0)
                Add(change);
        } else if (kind != "cut") {
            // A "cut" line is accepted and changes nothing here.
            why = "an unknown line \"" + kind + "\"";
            return false;
        }
        return true;
    }

private:
    struct Handle {
        int body = -1;
        std::string folder;
    };

    // Gives the key of a path and notes the path for the final state. emplace does not overwrite,
    // so the first spelling stays: "C:\X\A.ini" and a later "c:\x\a.INI" share one entry under the
    // first.
    std::string Know(const std::string& path)
    {
        const std::string key = PathKey(path);
        t_.spelling.emplace(key, path);
        return key;
    }

    // Returns an index, which stays valid as the vector grows; a reference into it would not.
    int NewBody(std::string content, std::uint64_t attributes, std::uint64_t written, std::uint64_t accessed)
    {
        t_.bodies.push_back({std::move(content), static_cast<std::uint32_t>(attributes), written, accessed});
        return static_cast<int>(t_.bodies.size()) - 1;
    }

    // -1 for a name with no file; check it before using it as an index.
    int BodyAt(const std::string& key) const
    {
        auto found = names_.find(key);
        return found != names_.end() ? found->second : -1;
    }

    // A change in folder needs the making of that folder, if it was made.
    void Needs(NameChange& change, const std::string& folder) const
    {
        if (auto made = made_.find(folder); made != made_.end())
            change.needs.push_back(made->second);
    }

    // The place is taken here and not when the change is built, so a move counts once, when both
    // its names are known. The returned index is what needs and made_ hold.
    std::size_t Add(NameChange& change)
    {
        change.at = at_++;
        t_.names.push_back(change);
        return t_.names.size() - 1;
    }

    // Builds the change without adding it. The caller must add it before any other name change,
    // because freed_ already holds the index it will get.
    NameChange Unbind(const std::string& key)
    {
        NameChange change;
        change.unbound = key;
        change.body = BodyAt(key);
        change.folders = {FolderOf(key)};
        // Create a.new as change 0 and move it to a as change 1: the move needs change 0, for
        // without the file there is nothing to move.
        if (auto made = made_.find(key); made != made_.end())
            change.needs.push_back(made->second);
        names_.erase(key);
        made_.erase(key);
        freed_[key] = t_.names.size();  // the index this change is about to get
        return change;
    }

    // Gives path the body: a new file (made) or one moved from another name
    // (into, which already takes its old name away).
    void Bind(const std::string& path, int body, bool made, NameChange* into = nullptr)
    {
        const std::string key = Know(path);
        NameChange change = into != nullptr ? *into : NameChange{};
        change.bound = key;
        change.boundPath = path;
        change.body = body;
        change.flushOfBody = made;
        const std::string folder = FolderOf(key);
        // A move within one folder has that folder from Unbind already; a move between two ends up
        // with both.
        if (std::find(change.folders.begin(), change.folders.end(), folder) == change.folders.end())
            change.folders.push_back(folder);
        Needs(change, folder);
        // The name was taken away earlier in the run: if change 3 moved a away and a is created
        // again, the new change needs change 3.
        if (names_.count(key) == 0) {
            if (auto freed = freed_.find(key); freed != freed_.end())
                change.needs.push_back(freed->second);
        }
        // Only after the lookup above; set any earlier, names_ would hide that the name was free.
        names_[key] = body;
        const std::size_t index = Add(change);
        // From here on this change is the making of the name, even if it replaced an older file,
        // so later changes to the name need it.
        made_[key] = index;
        freed_.erase(key);
    }

    // Replaces the whole content of a body, for copies and settings files. The body must be a
    // valid index: nothing checks it here.
    void Rewrite(int body, std::string content, std::uint64_t written, std::uint64_t accessed)
    {
        DataChange change;
        change.at = at_++;
        change.body = body;
        change.kind = DataChange::Rewrite;
        change.bytes = std::move(content);
        change.written = written;
        change.accessed = accessed;
        t_.data.push_back(change);
    }

    Timeline& t_;
    const std::function<std::string(const std::string&)>& blob_;
    std::size_t at_ = 0;
    std::set<std::string> seen_;
    std::map<std::string, int> names_;            // name -> body, as the starter saw them
    std::set<std::string> folders_;
    std::map<std::string, std::size_t> made_;     // name -> the name change that made it
    std::map<std::string, std::size_t> freed_;    // name -> the name change that took it away
    std::map<std::string, Handle> handles_;
};

// Whether a flush after place at covers the body or the folder. Body -1 or an empty folder leaves
// that half out. A flush at place 3 does nothing for a write at place 4.
bool FlushedAfter(const Timeline& t, std::size_t at, int body, const std::string& folder)
{
    for (const Flush& flush : t.flushes) {
        if (flush.at > at && ((body >= 0 && flush.body == body) || (!folder.empty() && flush.folder == folder)))
            return true;
    }
    return false;
}

// On ordered media any later flush will do. On unordered media a new file is settled by its own
// flush or its folder's, while a move from c:\a to c:\b needs later flushes of both folders.
bool Durable(const Timeline& t, const NameChange& change, Media media)
{
    if (media == Media::Ordered) {
        return std::any_of(t.flushes.begin(), t.flushes.end(), [&](const Flush& f) { return f.at > change.at; });
    }
    if (change.flushOfBody && FlushedAfter(t, change.at, change.body, ""))
        return true;
    return std::all_of(change.folders.begin(), change.folders.end(),
                       [&](const std::string& folder) { return FlushedAfter(t, change.at, -1, folder); });
}

// Which name changes survive.
std::vector<bool> SurvivingNames(const Timeline& t, const CutChoice& choice, SeededRandom& random)
{
    std::vector<bool> kept(t.names.size());
    // The needs are not looked at here: what survives is an unbroken run from the first change, so
    // nothing is kept without the changes before it.
    if (choice.media == Media::Ordered) {
        std::size_t volatileCount = 0;
        for (const NameChange& change : t.names)
            volatileCount += Durable(t, change, Media::Ordered) ? 0 : 1;
        // How many unflushed changes survive. With 5 changes, the first 2 flushed, volatileCount
        // is 3; a prefix of 2 keeps changes 0 to 3 and loses change 4.
        const std::size_t prefix = choice.seed == 0                                    ? 0
                                   : choice.seed == 1 || choice.seed == kNothingLost ? volatileCount
                                                      : random.below(static_cast<unsigned>(volatileCount + 1));
        std::size_t seen = 0;
        // seen++ is reached only for changes that are not durable, so durable ones do not use up
        // the prefix.
        for (std::size_t i = 0; i < t.names.size(); ++i)
            kept[i] = Durable(t, t.names[i], Media::Ordered) || seen++ < prefix;
        return kept;
    }
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        const bool chosen = Durable(t, t.names[i], Media::Unordered) || choice.seed == 1 ||
                            choice.seed == kNothingLost || (choice.seed >= 2 && random.below(2) == 0);
        // Losses carry down the chain: when the making of a folder is lost, so is a file created
        // in it, and so is a later move of that file.
        kept[i] = chosen && std::all_of(t.names[i].needs.begin(), t.names[i].needs.end(),
                                        [&](std::size_t need) { return kept[need]; });
    }
    return kept;
}

// Applies one data change to a body: whole, or torn sector by sector.
void Apply(const DataChange& change, Body& body, bool torn, SeededRandom& random)
{
    // The new content is built in full beside the old, which stays in body until the end because
    // tearing mixes the two.
    std::string after = body.content;
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    switch (change.kind) {
    case DataChange::Write:
        // A write past the end fills the gap with zeros: 5 bytes at offset 20 of a 10-byte file
        // give 25 bytes, 10 to 19 zero. Without the resize, replace would throw for an offset
        // beyond the end.
        if (after.size() < change.offset + change.bytes.size())
            after.resize(change.offset + change.bytes.size(), '\0');
        after.replace(change.offset, change.bytes.size(), change.bytes);
        from = change.offset;
        to = change.offset + change.bytes.size();
        break;
    case DataChange::Rewrite:
        after = change.bytes;
        to = after.size();
        break;
    case DataChange::Empty:
        after.clear();
        break;
    case DataChange::Times:
        break;
    }
    if (torn) {
        // A write of 100 bytes at 1000 touches the sectors at 512 and 1024. A sector is torn as a
        // whole, so a pick of zeros also wipes bytes 512 to 999, which the write left alone.
        for (std::uint64_t sector = from / kSector * kSector; sector < to; sector += kSector) {
            const std::size_t end = static_cast<std::size_t>(std::min<std::uint64_t>(sector + kSector, after.size()));
            const unsigned pick = random.below(3);  // 0 new, 1 old, 2 zeros
            for (std::size_t i = static_cast<std::size_t>(sector); i < end; ++i) {
                // The file keeps its new length; where the old content was shorter, zeros stand in
                // for the old bytes.
                if (pick == 1)
                    after[i] = i < body.content.size() ? body.content[i] : '\0';
                else if (pick == 2)
                    after[i] = '\0';
            }
        }
    }
    body.content = std::move(after);
    body.written = change.written;
    body.accessed = change.accessed;
}

} // namespace

const char* MediaName(Media media)
{
    return media == Media::Ordered ? "ordered" : "unordered";
}

// On false, state is left as it was. The random choices depend on choice alone, so the same
// record, bytes and choice give the same state again.
bool StateAfterCut(const std::string& record, const std::function<std::string(const std::string&)>& blob,
                   const CutChoice& choice, DiskState& state, std::string& why)
{
    Timeline t;
    Reader reader(t, blob);
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the '\r' of a Windows line end, which would otherwise stick to the last
        // field, a blob name in a copy line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && !reader.Line(SplitTabs(line), why))
            return false;
    }

    // Seed in the high half, call above bit 0, media in bit 0: seed 2, call 5, unordered gives 2 *
    // 2^32 + 11. Seeds 0 and 1 share one fixed start whatever the call.
    SeededRandom random(choice.seed < 2 ? 1 : (static_cast<std::uint64_t>(choice.seed) << 32) ^
                                            (static_cast<std::uint64_t>(choice.call) << 1) ^
                                            static_cast<std::uint64_t>(choice.media));
    // Drawn before the data loop from the same generator; swapping the two would change the state
    // that a seed stands for.
    const std::vector<bool> keptNames = SurvivingNames(t, choice, random);

    std::vector<Body> bodies = t.bodies;
    for (const DataChange& change : t.data) {
        // A flush covers all earlier data changes of its body, so once one is durable those before
        // it are too. Later ones may be lost singly, and what follows then lands on the older
        // bytes.
        if (FlushedAfter(t, change.at, change.body, "")) {
            Apply(change, bodies[change.body], false, random);
            continue;
        }
        // 0 lost, 1 whole, 2 torn (a change of times or an emptying is whole).
        const unsigned fate = choice.seed == 0              ? 0
                              : choice.seed == kNothingLost ? 1
                              : choice.seed == 1            ? 2
                                                            : random.below(3);
        const bool tearable = change.kind == DataChange::Write || change.kind == DataChange::Rewrite;
        if (fate != 0)
            Apply(change, bodies[change.body], fate == 2 && tearable, random);
    }

    std::map<std::string, int> names = t.initialNames;
    std::set<std::string> folders = t.initialFolders;
    // Kept by body and not by name, so that the attributes follow a file through a later move.
    std::map<int, std::uint32_t> attributes;
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        if (!keptNames[i])
            continue;
        const NameChange& change = t.names[i];
        if (change.attributesOnly) {
            attributes[change.body] = change.attributes;
            continue;
        }
        // If a.new (body 4) is moved over a (body 1), a.new goes and a now leads to body 4; body 1
        // is left without a name and drops out of the state.
        if (!change.unbound.empty())
            names.erase(change.unbound);
        if (!change.bound.empty())
            names[change.bound] = change.body;
        if (!change.folder.empty())
            folders.insert(change.folder);
    }

    state.clear();
    // Every noted path gets an entry. One with neither a file nor a folder keeps exists false,
    // which tells the caller to remove it.
    for (const auto& [key, path] : t.spelling) {
        DiskEntry entry;
        entry.path = path;
        if (auto named = names.find(key); named != names.end()) {
            const Body& body = bodies[named->second];
            entry.exists = true;
            entry.content = body.content;
            entry.attributes = body.attributes;
            if (auto changed = attributes.find(named->second); changed != attributes.end())
                entry.attributes = changed->second;
            entry.written = body.written;
            entry.accessed = body.accessed;
        } else if (folders.count(key) != 0) {
            entry.exists = true;
            entry.directory = true;
        }
        state[key] = entry;
    }
    return true;
}
