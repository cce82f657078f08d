// The game's texts: the words of texts_data.cpp laid out in the rows the game
// draws them in and encoded to Shift-JIS in whole two-byte cells.
#include <iconv.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/text_pages.h"
#include "content.h"
#include "frontend/scene_kit.h"
#include "looks.h"
#include "texts.h"

namespace {

// Where a text is drawn: so many cells to a row, so many rows that show.
struct TextLayout {
    int columns;
    int rows;
};

// The typewriter's rows that the message window shows.
constexpr TextLayout kSceneLine = {MESSAGE_COLUMNS,
                                   (MESSAGE_WINDOW_HEIGHT - MESSAGE_TOP) / TEXT_CELL_HEIGHT};
// The menu's page drawer writes 16 rows of 30 cells.
constexpr TextLayout kPage = {30, 16};
// A name is one short row in front of the window.
constexpr TextLayout kName = {NAME_COLUMNS, 1};

const TextLayout kListLayouts[] = {
    kSceneLine,  // TEXTS_SET10: the tutorial
    kSceneLine,  // TEXTS_SET11: meeting opponent 0
    kSceneLine,  // TEXTS_SET12: opponent 0 beaten
    kSceneLine,  // TEXTS_SET15: a lost fight, as sets 18 and 21
    kSceneLine,  // TEXTS_SET16: meeting opponent 1
    kSceneLine,  // TEXTS_SET17: opponent 1 beaten
    kSceneLine,  // TEXTS_SET18: lost to opponent 1
    kSceneLine,  // TEXTS_SET19: meeting opponent 2
    kSceneLine,  // TEXTS_SET20: opponent 2 beaten
    kSceneLine,  // TEXTS_SET21: lost to opponent 2
    kSceneLine,  // TEXTS_SET22: the ending
    kPage,       // TEXTS_SET23: the menu's four text pages
    kPage,       // TEXTS_SET25: never requested
    kPage,       // TEXTS_SET26: never requested
    kPage,       // TEXTS_SET27: the second story's introduction
    kSceneLine,  // TEXTS_SET29: the second story's meeting
    kSceneLine,  // TEXTS_SET31: the second story's close
    kPage,       // TEXTS_SET32: the single text page
};
static_assert(std::size(kListLayouts) == TEXT_LIST_COUNT, "a layout for every list");

const char kFullWidthSpace[] = "\u3000";

// Characters that may not begin a row, and those that may not end one.
const char* const kNoRowStart[] = {
    "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "）", "」", "』", "】", "…",
    "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ",
    "ャ", "ュ", "ョ", "々",
};
const char* const kNoRowEnd[] = {"（", "「", "『", "【"};

template <size_t N>
bool isOneOf(const std::string& character, const char* const (&set)[N])
{
    for (const char* c : set)
        if (character == c) return true;
    return false;
}

size_t utf8Length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The text's characters, one UTF-8 sequence each; false on broken UTF-8.
bool splitCharacters(const std::string& text, std::vector<std::string>* characters)
{
    characters->clear();
    for (size_t at = 0; at < text.size();) {
        size_t length = utf8Length((unsigned char)text[at]);
        if (length == 0 || at + length > text.size()) return false;
        characters->push_back(text.substr(at, length));
        at += length;
    }
    return true;
}

// One paragraph in rows of `columns`: full rows break where a row may end
// and the next may begin; a space that would open a row is dropped.
std::vector<std::vector<std::string>> wrapParagraph(const std::vector<std::string>& characters,
                                                    int columns)
{
    std::vector<std::vector<std::string>> rows;
    size_t at = 0;
    do {
        size_t take = characters.size() - at;
        if (take > size_t(columns)) {
            take = size_t(columns);
            while (take > 1 && (isOneOf(characters[at + take], kNoRowStart) ||
                                isOneOf(characters[at + take - 1], kNoRowEnd)))
                --take;
        }
        rows.emplace_back(characters.begin() + long(at), characters.begin() + long(at + take));
        at += take;
        while (at < characters.size() && at > 0 && characters[at] == kFullWidthSpace) ++at;
    } while (at < characters.size());
    return rows;
}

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

    // Appends the character's cell; false on anything but a full-width character.
    bool appendCell(const std::string& character, std::vector<uint8_t>* out, std::string* error)
    {
        char in[4];
        if (character.empty() || character.size() > sizeof in) {
            *error = "bad UTF-8";
            return false;
        }
        std::memcpy(in, character.data(), character.size());
        char encoded[8];
        char* inPtr = in;
        size_t inLeft = character.size();
        char* outPtr = encoded;
        size_t outLeft = sizeof encoded;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == (size_t)-1 || inLeft != 0 ||
            sizeof encoded - outLeft != 2) {
            *error = "\"" + character + "\" is no full-width CP932 character";
            return false;
        }
        out->push_back(uint8_t(encoded[0]));
        out->push_back(uint8_t(encoded[1]));
        return true;
    }

private:
    iconv_t cd_;
};

// The text in the layout's rows: "\n" ends a row early, which is then filled
// with full-width spaces, and the end mark closes the text.
bool encodeText(const std::string& text, const TextLayout& layout, std::vector<uint8_t>* bytes,
                std::string* error)
{
    static Encoder encoder;
    if (!encoder.ok()) {
        *error = "iconv cannot convert UTF-8 to CP932";
        return false;
    }
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::vector<std::string> characters;
        if (!splitCharacters(text.substr(start, end == std::string::npos ? end : end - start), &characters)) {
            *error = "bad UTF-8";
            return false;
        }
        for (std::vector<std::string>& row : wrapParagraph(characters, layout.columns))
            rows.push_back(std::move(row));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (int(rows.size()) > layout.rows) {
        *error = std::to_string(rows.size()) + " rows, but " + std::to_string(layout.rows) + " show";
        return false;
    }
    bytes->clear();
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const std::string& character : rows[r])
            if (!encoder.appendCell(character, bytes, error)) return false;
        if (r + 1 < rows.size())
            for (size_t c = rows[r].size(); c < size_t(layout.columns); ++c)
                if (!encoder.appendCell(kFullWidthSpace, bytes, error)) return false;
    }
    bytes->push_back(TEXT_END_MARK);
    return true;
}

bool addFile(const std::string& file, const std::string& text, const TextLayout& layout,
             int readLength, std::vector<TextFileBytes>* files, std::string* error)
{
    TextFileBytes bytes;
    bytes.file = file;
    bytes.readLength = readLength;
    if (!encodeText(text, layout, &bytes.bytes, error)) {
        *error = file + ": " + *error;
        return false;
    }
    if (int(bytes.bytes.size()) > readLength) {
        *error = file + ": " + std::to_string(bytes.bytes.size()) + " bytes, but the game reads " +
                 std::to_string(readLength);
        return false;
    }
    files->push_back(std::move(bytes));
    return true;
}

const TextRow* findTextRow(const char* file)
{
    for (int i = 0; i < gTextRowCount; ++i)
        if (std::strcmp(gTextRows[i].file, file) == 0) return &gTextRows[i];
    return nullptr;
}

}  // namespace

bool buildTextFiles(std::vector<TextFileBytes>* files, std::string* error)
{
    files->clear();
    std::set<std::string> done;

    for (int i = 0; i < SPEAKER_NAME_COUNT; ++i) {
        const char* file = gSpeakerNameFiles[i];
        if (!done.insert(file).second) continue;
        // The cast is listed in the name files' order.
        static_assert(CAST_COUNT == SPEAKER_NAME_COUNT);
        if (!addFile(file, gCast[i].speakerName, kName, SPEAKER_NAME_READ, files, error)) return false;
    }

    for (int list = 0; list < TEXT_LIST_COUNT; ++list) {
        const TextList& texts = gTextLists[list];
        for (int k = 0; k < texts.fileCount; ++k) {
            const TextFile& text = texts.files[k];
            if (!done.insert(text.file).second) continue;  // shared by several sets
            int readLength = 0;
            if (messageBuffer(text.message, &readLength) == nullptr) {
                *error = std::string(text.file) + ": no message " + std::to_string(text.message);
                return false;
            }
            const TextRow* row = findTextRow(text.file);
            if (row == nullptr) {
                *error = std::string(text.file) + ": no words written for it";
                return false;
            }
            if (!addFile(text.file, row->text, kListLayouts[list], readLength, files, error)) return false;
        }
    }
    // A row that no list reads is a misspelt file name.
    for (int i = 0; i < gTextRowCount; ++i)
        if (done.count(gTextRows[i].file) == 0) {
            *error = std::string(gTextRows[i].file) + ": the game reads no such text";
            return false;
        }
    return true;
}
