/*
 * Turns script text into frame ranges and answers what is held in a given frame. parseScript cuts
 * the text into lines and drops everything from '#' on; parseLine takes the first word as the
 * range and the rest as keys or joystick fields, then appends one ScriptLine. scriptInputAt scans
 * those lines afresh on each call and changes nothing in the script, so frames can be asked for in
 * any order.
 */
#include "headless/script.h"

#include <cerrno>
#include <cstdlib>

#include "host/keys.h"

namespace {

bool isSpace(char c)
{
    // '\r' counts as a blank, so lines ending in "\r\n" parse too; '\n' never gets here because
    // parseScript splits on it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isSpace(line[at])) ++at;
        size_t start = at;
        while (at < line.size() && !isSpace(line[at])) ++at;
        // Trailing blanks leave `at` equal to `start`, so no empty word is added.
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

bool parseRange(const std::string& range, long* first, long* last)
{
    // "0x10-0x1F" gives 16 to 31, and a lone "7" gives 7 to 7. "-5" fails because the text before
    // the dash is empty.
    size_t dash = range.find('-');
    if (!parseScriptNumber(range.substr(0, dash), first)) return false;
    if (!parseScriptNumber(dash == std::string::npos ? range : range.substr(dash + 1), last))
        return false;
    return *first >= 0 && *last >= *first && *last <= SCRIPT_LAST_FRAME;
}

// One line without its comment; an empty line adds nothing.
bool parseLine(const std::string& text, InputScript* script, std::string* error)
{
    std::vector<std::string> words = wordsOf(text);
    if (words.empty()) return true;
    // Without the word "joy" the flag stays false, and scriptInputAt then ignores any x=, y= or
    // buttons= on the line.
    ScriptLine line{0, 0, {}, false, HostJoystick{32767, 32767, 0}};
    if (!parseRange(words[0], &line.first, &line.last)) {
        *error = "bad frame range '" + words[0] + "'";
        return false;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        long value = 0;
        if (word == "joy") {
            line.joystick = true;
        } else if (word.rfind("x=", 0) == 0 && parseScriptNumber(word.substr(2), &value)) {
            line.joy.x = uint32_t(value);
        } else if (word.rfind("y=", 0) == 0 && parseScriptNumber(word.substr(2), &value)) {
            line.joy.y = uint32_t(value);
        } else if (word.rfind("buttons=", 0) == 0 && parseScriptNumber(word.substr(8), &value)) {
            line.joy.buttons = uint32_t(value);
        } else {
            // A field with a bad number, such as "x=abc", also lands here and is reported as an
            // unknown key.
            int code = hostKeyCodeFromName(word.c_str());
            // A name with a zero byte inside would match its first part only.
            if (code < 0 || word.find('\0') != std::string::npos) {
                *error = "unknown key '" + word + "'";
                return false;
            }
            line.keys.push_back(code);
        }
    }
    // Reached only when every word was accepted, so a bad line adds nothing.
    script->lines.push_back(line);
    return true;
}

}  // namespace

bool parseScriptNumber(const std::string& text, long* value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would reject a good
    // number.
    errno = 0;
    *value = std::strtol(text.c_str(), &end, 0);
    // "12k" fails here because strtol stops at the 'k', short of the end.
    return errno == 0 && end == text.c_str() + text.size();
}

bool parseScript(const std::string& text, InputScript* script, std::string* error)
{
    size_t at = 0;
    int lineNumber = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // Without a final newline this becomes size + 1, which ends the loop.
        at = end + 1;
        ++lineNumber;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::string problem;
        if (!parseLine(line, script, &problem)) {
            *error = std::to_string(lineNumber) + ": " + problem;
            // Lines parsed before the bad one stay in `script`.
            return false;
        }
    }
    return true;
}

void scriptInputAt(const InputScript& script, long frame, FrameInput* input)
{
    *input = FrameInput{};
    for (const ScriptLine& line : script.lines) {
        if (frame < line.first || frame > line.last) continue;
        // A key named by two overlapping lines appears twice.
        input->keys.insert(input->keys.end(), line.keys.begin(), line.keys.end());
        if (line.joystick) {
            input->joystick = true;
            input->joy = line.joy;
        }
    }
}
