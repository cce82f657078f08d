// The bank's sounds: each recipe is synthesised sample by sample at 22050 Hz
// (a gliding pitch, a quick attack and a fall to silence, a little noise
// from a fixed seed) and written with the canonical 44-byte header.
#include "sounds.h"

#include <cmath>
#include <cstring>

#include "content.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.5 * 32767.0;  // half of full scale leaves room for the mix
constexpr double kAttackSeconds = 0.004;

// A little-endian field of `bytes` bytes.
void putField(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// The same noise on every run: a linear congruential generator on -1..1.
double nextNoise(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return double(seed >> 8) / double(1u << 23) - 1.0;
}

double shapeAt(SoundShape shape, double phase)
{
    double x = 2.0 * kPi * phase;
    switch (shape) {
    case SHAPE_VOICE: return 0.6 * std::sin(x) + 0.3 * std::sin(2.0 * x) + 0.2 * std::sin(3.0 * x);
    case SHAPE_CHIME: return 0.7 * std::sin(x) + 0.3 * std::sin(2.0 * x);
    case SHAPE_TONE:
    case SHAPE_NOISE:
    default: return std::sin(x);
    }
}

double envelopeAt(SoundShape shape, double seconds, double progress)
{
    double attack = seconds < kAttackSeconds ? seconds / kAttackSeconds : 1.0;
    double fall = 1.0 - progress;
    // A chime rings on; the rest fall away quickly.
    return attack * (shape == SHAPE_CHIME ? fall : fall * fall);
}

}  // namespace

std::vector<uint8_t> buildSound(const SoundRecipe& recipe)
{
    const uint32_t frames = uint32_t(SOUND_RATE) * uint32_t(recipe.ms) / 1000u;
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putField(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putField(out, 16, 4);
    putField(out, 1, 2);  // PCM
    putField(out, 1, 2);  // mono
    putField(out, SOUND_RATE, 4);
    putField(out, SOUND_RATE * 2, 4);
    putField(out, 2, 2);
    putField(out, 16, 2);
    putTag(out, "data");
    putField(out, dataBytes, 4);

    uint32_t seed = uint32_t(recipe.startHz) * 2654435761u + uint32_t(recipe.ms);
    const double noise = recipe.noisePercent / 100.0;
    double phase = 0.0;
    for (uint32_t i = 0; i < frames; ++i) {
        double progress = double(i) / double(frames);
        double seconds = double(i) / SOUND_RATE;
        double hz = recipe.startHz + (recipe.endHz - recipe.startHz) * progress;
        phase += hz / SOUND_RATE;
        phase -= std::floor(phase);
        double value = (1.0 - noise) * shapeAt(recipe.shape, phase) + noise * nextNoise(seed);
        value *= envelopeAt(recipe.shape, seconds, progress) * kPeak;
        putField(out, uint16_t(int16_t(std::lround(value))), 2);
    }
    return out;
}

bool writeSounds(const std::string& folder, int* written, std::string* error)
{
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const SoundRecipe& recipe = gSoundRecipes[i];
        // The recipes follow the game's own list, row for row.
        if (std::strcmp(recipe.file, gSoundFiles[i]) != 0) {
            *error = "sound recipe " + std::to_string(i) + " is for " + recipe.file + ", the bank loads " +
                     gSoundFiles[i] + " there";
            return false;
        }
        std::vector<uint8_t> bytes = buildSound(recipe);
        if (!writeFileBytes(folder + "/" + recipe.file, bytes.data(), bytes.size(), error)) return false;
        ++*written;
    }
    return true;
}
