/*
 * Maps each scratch name to a path in one temporary folder, made on first request and deleted at
 * exit, and writes input bytes there.
 */
#include "fuzz_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

std::string gFolder;
std::map<std::string, std::string> gPaths;

void removeFolder()
{
    std::error_code ignored;
    if (!gFolder.empty()) std::filesystem::remove_all(gFolder, ignored);
}

}  // namespace

const std::string& fuzzScratchFile(const char* name)
{
    static const std::string none;
    if (gFolder.empty()) {
        char pattern[] = "/tmp/halvorick-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return none;
        gFolder = pattern;
        // Registered after gFolder was constructed, so it runs before gFolder is destroyed.
        std::atexit(removeFolder);
    }
    // A repeated name gets its stored path; map entries never move, so earlier references stay
    // valid.
    auto [at, made] = gPaths.try_emplace(name, gFolder + "/" + name);
    (void)made;
    return at->second;
}

bool fuzzWriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    // Closes even after a short write; a failed final flush also gives false.
    return std::fclose(file) == 0 && ok;
}
