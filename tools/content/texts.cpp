// Our placeholder texts: a few short Japanese lines per file that say which
// page it is, encoded to Shift-JIS in whole two-byte cells.
#include <iconv.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets/text_pages.h"
#include "content.h"
#include "looks.h"

namespace {

// How each list's texts are drawn: scenes reveal them in rows of 34 cells,
// the menu's text pages write rows of 30.
const int kSceneColumns = 34;
const int kPageColumns = 30;

struct TextListLook {
    const char* title;  // the first line of every file of the list, at most 20 characters
    int columns;
    const char* footer;  // a last line, or nullptr
};

const TextListLook kListLooks[TEXT_LIST_COUNT] = {
    {"ここは練習の説明です", kSceneColumns, nullptr},        // TEXTS_SET10: tutorial
    {"相手一との出会いです", kSceneColumns, nullptr},        // TEXTS_SET11
    {"相手一に勝った後です", kSceneColumns, nullptr},        // TEXTS_SET12
    {"負けた後の会話です", kSceneColumns, nullptr},          // TEXTS_SET15: shared by 18 and 21
    {"相手二との出会いです", kSceneColumns, nullptr},        // TEXTS_SET16
    {"相手二に勝った後です", kSceneColumns, nullptr},        // TEXTS_SET17
    {"負けた後の会話です", kSceneColumns, nullptr},          // TEXTS_SET18
    {"相手三との出会いです", kSceneColumns, nullptr},        // TEXTS_SET19
    {"相手三に勝った後です", kSceneColumns, nullptr},        // TEXTS_SET20
    {"負けた後の会話です", kSceneColumns, nullptr},          // TEXTS_SET21
    {"ここは結末の場面です", kSceneColumns, nullptr},        // TEXTS_SET22: ending
    {"ここは説明のページです", kPageColumns, "左で戻ります"},  // TEXTS_SET23: menu text pages
    {"使われないページです", kPageColumns, nullptr},         // TEXTS_SET25
    {"使われないページです", kPageColumns, nullptr},         // TEXTS_SET26
    {"第二の物語の紹介です", kPageColumns, "ボタンで次へ進みます"},  // TEXTS_SET27
    {"第二の物語の出会いです", kSceneColumns, nullptr},      // TEXTS_SET29
    {"第二の物語の結末です", kSceneColumns, nullptr},        // TEXTS_SET31
    {"ここは一枚のページです", kPageColumns, "左で戻ります"},  // TEXTS_SET32
};

const uint8_t kFullWidthSpace[2] = {0x81, 0x40};

// Converts UTF-8 text to CP932 one character at a time, so that every
// character is known to take one whole cell of two bytes.
class Encoder {
public:
    Encoder() : cd_(iconv_open("CP932", "UTF-8")) {}
    ~Encoder()
    {
        if (ok()) iconv_close(cd_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool ok() const { return cd_ != (iconv_t)-1; }

    // Appends the cells of the text; false on anything but full-width characters.
    bool appendCells(const std::string& text, std::vector<uint8_t>* out, int* cells,
                     std::string* error)
    {
        size_t at = 0;
        while (at < text.size()) {
            size_t length = utf8Length((unsigned char)text[at]);
            if (length == 0 || at + length > text.size()) {
                *error = "bad UTF-8 in \"" + text + "\"";
                return false;
            }
            char in[4];
            std::memcpy(in, text.data() + at, length);
            char encoded[8];
            char* inPtr = in;
            size_t inLeft = length;
            char* outPtr = encoded;
            size_t outLeft = sizeof encoded;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == (size_t)-1 || inLeft != 0 ||
                sizeof encoded - outLeft != 2) {
                *error = "\"" + text.substr(at, length) + "\" is no full-width CP932 character";
                return false;
            }
            out->push_back(uint8_t(encoded[0]));
            out->push_back(uint8_t(encoded[1]));
            ++*cells;
            at += length;
        }
        return true;
    }

private:
    static size_t utf8Length(unsigned char lead)
    {
        if (lead < 0x80) return 1;
        if ((lead & 0xE0) == 0xC0) return 2;
        if ((lead & 0xF0) == 0xE0) return 3;
        if ((lead & 0xF8) == 0xF0) return 4;
        return 0;
    }

    iconv_t cd_;
};

// "gSP10.txt" in full-width letters, so the page names its own file.
std::string fullWidth(const std::string& ascii)
{
    std::string out;
    for (unsigned char c : ascii) {
        if (c == ' ') {
            out += "\u3000";
            continue;
        }
        if (c < 0x21 || c > 0x7E) continue;
        char32_t wide = char32_t(0xFF01 + (c - 0x21));
        // Three UTF-8 bytes for U+FF01..U+FF5E.
        out += char(0xE0 | (wide >> 12));
        out += char(0x80 | ((wide >> 6) & 0x3F));
        out += char(0x80 | (wide & 0x3F));
    }
    return out;
}

std::string fullWidthNumber(int n)
{
    return fullWidth(std::to_string(n));
}

// Lines in rows of `columns` cells: each line but the last is padded with
// full-width spaces to the row's end, and the end mark closes the text.
bool encodeLines(const std::vector<std::string>& lines, int columns, std::vector<uint8_t>* bytes,
                 std::string* error)
{
    static Encoder encoder;
    if (!encoder.ok()) {
        *error = "iconv cannot convert UTF-8 to CP932";
        return false;
    }
    bytes->clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        int cells = 0;
        if (!encoder.appendCells(lines[i], bytes, &cells, error)) return false;
        if (cells > columns) {
            *error = "\"" + lines[i] + "\" does not fit a row";
            return false;
        }
        if (i + 1 < lines.size())
            for (; cells < columns; ++cells) bytes->insert(bytes->end(), kFullWidthSpace, kFullWidthSpace + 2);
    }
    bytes->push_back(TEXT_END_MARK);
    return true;
}

bool addFile(const std::string& file, const std::vector<std::string>& lines, int columns,
             int readLength, std::vector<TextFileBytes>* files, std::string* error)
{
    TextFileBytes text;
    text.file = file;
    text.readLength = readLength;
    if (!encodeLines(lines, columns, &text.bytes, error)) {
        *error = file + ": " + *error;
        return false;
    }
    if (int(text.bytes.size()) > readLength) {
        *error = file + ": " + std::to_string(text.bytes.size()) + " bytes, but the game reads " +
                 std::to_string(readLength);
        return false;
    }
    files->push_back(std::move(text));
    return true;
}

}  // namespace

bool buildTextFiles(std::vector<TextFileBytes>* files, std::string* error)
{
    files->clear();
    std::set<std::string> done;

    for (int i = 0; i < SPEAKER_NAME_COUNT; ++i) {
        const char* file = gSpeakerNameFiles[i];
        if (!done.insert(file).second) continue;
        // A name is one short row: the end mark must come within its 12 bytes.
        // The cast is listed in the name files' order.
        static_assert(CAST_COUNT == SPEAKER_NAME_COUNT);
        if (!addFile(file, {gCast[i].speakerName}, 5, SPEAKER_NAME_READ, files, error)) return false;
    }

    for (int list = 0; list < TEXT_LIST_COUNT; ++list) {
        const TextList& texts = gTextLists[list];
        const TextListLook& look = kListLooks[list];
        for (int k = 0; k < texts.fileCount; ++k) {
            const TextFile& text = texts.files[k];
            if (!done.insert(text.file).second) continue;  // shared by several sets
            int readLength = 0;
            if (messageBuffer(text.message, &readLength) == nullptr) {
                *error = std::string(text.file) + ": no message " + std::to_string(text.message);
                return false;
            }
            std::vector<std::string> lines = {
                look.title,
                "その" + fullWidthNumber(k + 1) + "\u3000" + fullWidth(text.file),
            };
            if (look.footer != nullptr) lines.push_back(look.footer);
            if (!addFile(text.file, lines, look.columns, readLength, files, error)) return false;
        }
    }
    return true;
}
