// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>

namespace testsupport {

class TempDir
{
public:
    // A new folder under the system's temporary folder, or under `parent` when given.
    explicit TempDir(const std::string& parent = std::string());
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // The full path of `name` inside the folder.
    std::string file(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// Deletes a folder and everything below it.
void RemoveTree(const std::string& path);

// The root ("S:\") of a drive that lies on another filesystem than the build folder, mapped by
// the test script; empty when there is none.
std::string SecondVolumeRoot();

// The root ("T:\") of a small volume of its own that a test may fill to its last byte, mapped by
// the test script; empty when there is none. The engine tests' work folder lies on it.
std::string SmallVolumeRoot();

} // namespace testsupport
