/*
 * Turns numbers into padded text fields and trims text; both number functions end in MitTrenner,
 * which keeps neighbouring fields apart.
 */
#include "files/felder.h"

#include <charconv>
#include <system_error>

namespace q3d {

namespace {

std::string MitTrenner(std::string text, int breite) {
    // The text -12345.6789 has 11 characters and so fills a field of 11: it goes out as 12, with
    // the blank in front.
    if (static_cast<int>(text.size()) >= breite) return " " + text;
    return FeldRechts(text, breite);
}

}  // namespace

std::string FeldRechts(std::string_view s, int breite) {
    std::string r;
    if (static_cast<int>(s.size()) < breite) r.assign(static_cast<size_t>(breite) - s.size(), ' ');
    r += s;
    return r;
}

std::string ZahlFeld(double x, int breite, int stellen) {
    char puffer[400];  // fixed notation of the largest double needs 309 digits
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    std::string text = r.ec == std::errc{} ? std::string(puffer, r.ptr) : std::string("0");
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);  // -0.00001 rounds to zero, and zero has no sign
    return MitTrenner(std::move(text), breite);
}

std::string GanzzahlFeld(std::int64_t n, int breite) { return MitTrenner(std::to_string(n), breite); }

std::string Getrimmt(std::string_view s) {
    // The casts keep UTF-8 bytes from 0x80 up, which a signed char would make negative and so
    // trim; text of blanks alone gives an empty string.
    size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(a, e - a));
}

}  // namespace q3d
