/*
 * Reads a file's first 14 bytes and checks them field by field, so a null name, an unopenable file
 * or a short one simply yields false.
 */
#include "host/midi.h"

#include <cstdio>

bool hostFileIsMidi(const char* fileName)
{
    if (fileName == nullptr) return false;
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    unsigned char header[14];
    size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header) return false;
    if (header[0] != 'M' || header[1] != 'T' || header[2] != 'h' || header[3] != 'd') return false;
    // Big-endian: bytes 00 00 00 06 give 6.
    unsigned long length = (unsigned long)header[4] << 24 | (unsigned long)header[5] << 16 |
                           (unsigned long)header[6] << 8 | header[7];
    unsigned tracks = (unsigned)header[10] << 8 | header[11];
    return length >= 6 && tracks >= 1;
}
