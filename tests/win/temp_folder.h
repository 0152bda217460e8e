// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <windows.h>

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }  // ends in '\'
    std::string operator/(const std::string& name) const { return path_ + name; }

    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

// The three times of a file, as GetFileTime gives them.
struct FileTimes {
    FILETIME created, accessed, written;
};
bool ReadFileTimes(const std::string& path, FileTimes& times);
bool WriteFileTimes(const std::string& path, const FileTimes& times);
bool operator==(const FILETIME& a, const FILETIME& b);
