// A throw-away game installation for one end-to-end test: a folder with
// System\ (the starter, descriptors, settings files) and Data\ (archives).
#pragma once

#include <windows.h>

#include <string>

enum class StarterBuild { Developer, Player };

// Host path of a file the build made, as Wine sees it (Z:\...).
std::string HostPathToWindows(const char* hostPath);
// The other way: the host's path of a file as Wine maps it; empty when not
// under Wine.
std::string UnixPathOf(const std::string& path);
// Starts a program of the host outside Wine (the command interpreter's
// "start /unix", which passes the arguments on as they stand, quotes
// included) and does not wait for it; false when it could not.
bool StartOnHost(const std::string& program, const std::string& arguments);

// Stand-in programs of the tests, by the base name of their source file.
std::string StandInPath(const char* name);

class GameInstallation {
public:
    // Lays out root\System\ and root\Data\ in a fresh temporary folder and
    // copies the starter of the given build into System\ as its own name.
    explicit GameInstallation(StarterBuild build);
    // The same, in a fresh folder inside parent (with a trailing separator).
    GameInstallation(StarterBuild build, const std::string& parent);
    ~GameInstallation();
    GameInstallation(const GameInstallation&) = delete;
    GameInstallation& operator=(const GameInstallation&) = delete;

    StarterBuild build() const { return build_; }
    const std::string& root() const { return root_; }              // ends in '\'
    std::string systemDir() const { return root_ + "System\\"; }
    std::string dataDir() const { return root_ + "Data\\"; }
    std::string starterPath() const;
    std::string path(const std::string& relative) const { return root_ + relative; }

    // Files, relative to the root. writeFile makes missing folders.
    void writeFile(const std::string& relative, const std::string& content) const;
    std::string readFile(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void removeFile(const std::string& relative) const;
    void makeDirectory(const std::string& relative) const;

    // Puts a stand-in program (see StandInPath) at relative.
    void installStandIn(const char* standIn, const std::string& relative) const;
    // Copies the other build's starter too (for guard tests between builds).
    void installStarter(StarterBuild build, const std::string& relative) const;

private:
    StarterBuild build_;
    std::string root_;
};

std::string StarterPathFor(StarterBuild build);
std::string StarterFileName(StarterBuild build);  // "ValdunStarter_mod.exe" or "ValdunStarter.exe"
std::string DialogCaption(StarterBuild build);    // " ValdunStarter (mod) " or " ValdunStarter "

// Removes a folder tree; true when it is gone.
bool RemoveTree(const std::string& directory);

#include <ostream>
inline void PrintTo(StarterBuild build, std::ostream* os)
{
    *os << (build == StarterBuild::Developer ? "developer" : "player");
}
