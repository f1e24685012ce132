/*
 * Converts text by way of single code points: one helper pair decodes and encodes UTF-8, the other
 * maps a code point to a byte and back. Both directions share one table for 0x80 to 0x9F; the
 * other byte values equal their code points. Counting and cutting step with the same decoder, so
 * they agree with the conversion on broken input too.
 */
#include "platform/zeichensatz.h"

#include <cstdint>

namespace q3d {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes that Windows-1252
// leaves undefined map to the C1 control of the same number, as Windows does.
const char32_t Bereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ZeichenVonByte(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return Bereich80[b - 0x80];
    return b;
}

char ByteVonZeichen(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<char>(z);
    // The index in the table gives the byte: 0x20AC stands at 0, so it becomes 0x80. The
    // replacement 0xFFFD is not in the table and ends as '?'.
    for (int i = 0; i < 32; ++i)
        if (Bereich80[i] == z) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes the code point at position i and moves i past it; broken
// sequences yield one replacement per byte.
char32_t Naechstes(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int laenge = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    // A stray continuation byte, or a sequence the text's end cuts off, uses up one byte, so the
    // callers' loops always advance.
    if (laenge == 0 || i + static_cast<size_t>(laenge) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t z = laenge == 1 ? b0 : b0 & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        z = (z << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(laenge);
    return z;
}

void Anhaengen(std::string& s, char32_t z) {
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | (z >> 6));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        // Three bytes are enough, since no value in the table exceeds 0xFFFF.
        s += static_cast<char>(0xE0 | (z >> 12));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
}

}  // namespace

std::string Utf8NachAnsi(const std::string& utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) r += ByteVonZeichen(Naechstes(utf8, i));
    return r;
}

std::string AnsiNachUtf8(const std::string& ansi) {
    std::string r;
    r.reserve(ansi.size());
    for (char c : ansi) Anhaengen(r, ZeichenVonByte(static_cast<unsigned char>(c)));
    return r;
}

int ZeichenZahl(const std::string& utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) Naechstes(utf8, i);
    return n;
}

std::string ZeichenKuerzen(const std::string& utf8, int n) {
    size_t i = 0;
    // The index only stops between decoded characters; n of zero or less gives an empty text.
    for (int k = 0; k < n && i < utf8.size(); ++k) Naechstes(utf8, i);
    return utf8.substr(0, i);
}

}  // namespace q3d
