// Our tune: eight calm bars in C major, a flute over broken chords on the
// strings, written as a format-0 Standard MIDI File from the tables below.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "content.h"

namespace {

const int kTicksPerQuarter = 480;
const int kBarTicks = 4 * kTicksPerQuarter;      // four-four time
const uint32_t kMicrosecondsPerQuarter = 750000;  // 80 beats a minute

const int kMelodyChannel = 0;
const int kChordChannel = 1;
const int kFluteProgram = 73;    // General MIDI flute, counted from 0
const int kStringsProgram = 48;  // General MIDI string ensemble

// The melody: one key and its length in quarters per note; key 0 rests.
struct MelodyNote {
    int key;
    int quarters;
};

const MelodyNote kMelody[] = {
    {64, 1}, {67, 1}, {72, 2},           // bar 1, C
    {71, 1}, {69, 1}, {64, 2},           // bar 2, A minor
    {65, 1}, {69, 1}, {72, 1}, {69, 1},  // bar 3, F
    {67, 3}, {0, 1},                     // bar 4, G
    {64, 1}, {67, 1}, {72, 1}, {76, 1},  // bar 5, C
    {74, 1}, {72, 1}, {69, 2},           // bar 6, F
    {67, 1}, {71, 1}, {74, 1}, {71, 1},  // bar 7, G
    {72, 4},                             // bar 8, C
};

// One chord a bar: the accompaniment plays it broken, root, fifth, tenth,
// fifth, a quarter each; the last bar holds it whole.
struct Chord {
    int root, fifth, tenth;
};

const Chord kChords[] = {
    {48, 55, 64},  // C
    {45, 52, 60},  // A minor
    {41, 48, 57},  // F
    {43, 50, 59},  // G
    {48, 55, 64},  // C
    {41, 48, 57},  // F
    {43, 50, 59},  // G
    {48, 55, 64},  // C, held
};

const int kBarCount = int(sizeof kChords / sizeof kChords[0]);
const int kMelodyVelocity = 84;
const int kChordVelocity = 54;

struct Event {
    uint32_t tick;
    int order;  // at the same tick: note offs first, then note ons
    uint8_t status, data1, data2;
};

void addNote(std::vector<Event>& events, uint32_t start, uint32_t length, int channel, int key,
             int velocity)
{
    // Released a little early, so repeated keys sound apart.
    uint32_t end = start + length - kTicksPerQuarter / 16;
    events.push_back(Event{start, 1, uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)});
    events.push_back(Event{end, 0, uint8_t(0x80 | channel), uint8_t(key), 0});
}

void putVariable(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[5];
    int count = 0;
    bytes[count++] = uint8_t(value & 0x7F);
    while ((value >>= 7) != 0) bytes[count++] = uint8_t(0x80 | (value & 0x7F));
    while (count > 0) out.push_back(bytes[--count]);
}

void putU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void putMeta(std::vector<uint8_t>& track, uint8_t type, const std::vector<uint8_t>& data)
{
    putVariable(track, 0);
    track.push_back(0xFF);
    track.push_back(type);
    putVariable(track, uint32_t(data.size()));
    track.insert(track.end(), data.begin(), data.end());
}

void putEvent(std::vector<uint8_t>& track, uint32_t delta, std::initializer_list<uint8_t> bytes)
{
    putVariable(track, delta);
    track.insert(track.end(), bytes);
}

}  // namespace

std::vector<uint8_t> buildTune()
{
    std::vector<Event> events;
    uint32_t tick = 0;
    for (const MelodyNote& note : kMelody) {
        uint32_t length = uint32_t(note.quarters * kTicksPerQuarter);
        if (note.key != 0) addNote(events, tick, length, kMelodyChannel, note.key, kMelodyVelocity);
        tick += length;
    }
    for (int bar = 0; bar < kBarCount; ++bar) {
        const Chord& chord = kChords[bar];
        uint32_t start = uint32_t(bar * kBarTicks);
        if (bar == kBarCount - 1) {
            for (int key : {chord.root, chord.fifth, chord.tenth})
                addNote(events, start, kBarTicks, kChordChannel, key, kChordVelocity);
            continue;
        }
        const int broken[4] = {chord.root, chord.fifth, chord.tenth, chord.fifth};
        for (int beat = 0; beat < 4; ++beat)
            addNote(events, start + uint32_t(beat * kTicksPerQuarter), kTicksPerQuarter,
                    kChordChannel, broken[beat], kChordVelocity);
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<uint8_t> track;
    const char name[] = "Peaceful";
    putMeta(track, 0x03, std::vector<uint8_t>(name, name + sizeof name - 1));
    putMeta(track, 0x51, {uint8_t(kMicrosecondsPerQuarter >> 16), uint8_t(kMicrosecondsPerQuarter >> 8),
                          uint8_t(kMicrosecondsPerQuarter)});
    putMeta(track, 0x58, {4, 2, 24, 8});  // 4/4, a click every quarter
    putEvent(track, 0, {uint8_t(0xC0 | kMelodyChannel), uint8_t(kFluteProgram)});
    putEvent(track, 0, {uint8_t(0xC0 | kChordChannel), uint8_t(kStringsProgram)});
    putEvent(track, 0, {uint8_t(0xB0 | kMelodyChannel), 7, 100});  // channel volumes
    putEvent(track, 0, {uint8_t(0xB0 | kChordChannel), 7, 80});
    uint32_t last = 0;
    for (const Event& event : events) {
        putEvent(track, event.tick - last, {event.status, event.data1, event.data2});
        last = event.tick;
    }
    // The track ends with its last bar, where the last early release leaves off.
    putVariable(track, kTicksPerQuarter / 16);
    track.push_back(0xFF);
    track.push_back(0x2F);
    track.push_back(0x00);

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6,
                                 0, 0,  // format 0: one track
                                 0, 1,  // one track
                                 uint8_t(kTicksPerQuarter >> 8), uint8_t(kTicksPerQuarter)};
    file.push_back('M');
    file.push_back('T');
    file.push_back('r');
    file.push_back('k');
    putU32(file, uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}
