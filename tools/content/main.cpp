// halvorick-content <folder>: writes the whole content set into the folder,
// then the empty marker ".complete", so a half-written set is never taken
// for a whole one.
// halvorick-content --contact-sheet <file.bmp>: writes one picture of every
// cel of every fighter instead, for a person to review the figures.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "assets/picture_lists.h"
#include "content.h"
#include "sounds.h"

namespace {

const char* const kCompleteMarker = ".complete";

int fail(const std::string& message)
{
    std::fprintf(stderr, "halvorick-content: %s\n", message.c_str());
    return 1;
}

bool makeFolder(const std::string& folder, std::string* error)
{
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // Another run may have made it meanwhile: what counts is that it is there.
    std::error_code isCode;
    if (std::filesystem::is_directory(folder, isCode)) return true;
    *error = "cannot create the folder " + folder + ": " +
             (code ? code.message() : std::string("a file of that name is in the way"));
    return false;
}

// Every picture file of every list, the lists that are never requested
// included, each written once.
bool writePictures(const std::string& folder, int* written, std::string* error)
{
    std::set<std::string> done;
    RgbImage image;
    for (int list = 0; list < PICTURE_LIST_COUNT; ++list) {
        const PictureList& pictures = gPictureLists[list];
        for (int i = 0; i < pictures.fileCount; ++i) {
            const char* file = pictures.files[i].file;
            if (!done.insert(file).second) continue;
            const PictureSize* size = findPictureSize(file);
            if (size == nullptr) {
                *error = std::string("no size for ") + file + " (list " + pictures.name + ")";
                return false;
            }
            if (!paintPicture(*size, &image)) {
                *error = std::string("cannot paint ") + file;
                return false;
            }
            if (!writeBitmap24(image, folder + "/" + file, error)) return false;
            ++*written;
        }
    }
    return true;
}

bool writeTexts(const std::string& folder, int* written, std::string* error)
{
    std::vector<TextFileBytes> texts;
    if (!buildTextFiles(&texts, error)) return false;
    for (const TextFileBytes& text : texts) {
        if (!writeFileBytes(folder + "/" + text.file, text.bytes.data(), text.bytes.size(), error))
            return false;
        ++*written;
    }
    return true;
}

bool writeTune(const std::string& folder, std::string* error)
{
    std::vector<uint8_t> tune = buildTune();
    return writeFileBytes(folder + "/" + kTuneFile, tune.data(), tune.size(), error);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    if (argc == 3 && std::string(argv[1]) == "--contact-sheet") {
        if (!writeContactSheet(argv[2], &error)) return fail(error);
        std::printf("halvorick-content: contact sheet in %s\n", argv[2]);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0')
        return fail("usage: halvorick-content <folder> | --contact-sheet <file.bmp>");
    const std::string folder = argv[1];
    if (!makeFolder(folder, &error)) return fail(error);

    // A marker left by an earlier run must not vouch for this one.
    const std::string marker = folder + "/" + kCompleteMarker;
    std::error_code code;
    std::filesystem::remove(marker, code);
    if (code) return fail("cannot remove " + marker + ": " + code.message());

    int pictures = 0, texts = 0, sounds = 0;
    if (!writePictures(folder, &pictures, &error)) return fail(error);
    if (!writeTexts(folder, &texts, &error)) return fail(error);
    if (!writeTune(folder, &error)) return fail(error);
    if (!writeSounds(folder, &sounds, &error)) return fail(error);
    if (!writeFileBytes(marker, nullptr, 0, &error)) return fail(error);

    std::printf("halvorick-content: %d pictures, %d texts, %d sounds and %s in %s\n", pictures, texts,
                sounds, kTuneFile, folder.c_str());
    return 0;
}
