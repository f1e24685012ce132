#include "files/felder.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace q3d {

namespace {

std::string MitTrenner(std::string text, int breite) {
    if (static_cast<int>(text.size()) >= breite) return " " + text;
    return FeldRechts(text, breite);
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits at s[i...].
size_t Ziffern(std::string_view s, size_t i) {
    size_t n = 0;
    while (i + n < s.size() && IstZiffer(s[i + n])) ++n;
    return n;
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

std::optional<double> ZahlAusText(std::string_view t) {
    // Check the whole shape first: from_chars alone would take "inf", "nan"
    // and a prefix of the token.
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t vorn = Ziffern(t, i);
    i += vorn;
    size_t hinten = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        hinten = Ziffern(t, i);
        i += hinten;
    }
    if (vorn + hinten == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t exp = Ziffern(t, i);
        if (exp == 0) return std::nullopt;
        i += exp;
    }
    if (i != t.size()) return std::nullopt;

    std::string_view zahl = t;
    const bool minus = !zahl.empty() && zahl[0] == '-';
    if (!zahl.empty() && (zahl[0] == '+' || zahl[0] == '-')) zahl.remove_prefix(1);
    double x = 0;
    const auto r = std::from_chars(zahl.data(), zahl.data() + zahl.size(), x, std::chars_format::general);
    if (r.ec != std::errc{} || r.ptr != zahl.data() + zahl.size() || !std::isfinite(x)) return std::nullopt;
    return minus ? -x : x;
}

std::optional<std::int32_t> GanzzahlAusText(std::string_view t) {
    std::string_view ziffern = t;
    const bool minus = !ziffern.empty() && ziffern[0] == '-';
    if (!ziffern.empty() && (ziffern[0] == '+' || ziffern[0] == '-')) ziffern.remove_prefix(1);
    if (ziffern.empty() || Ziffern(ziffern, 0) != ziffern.size()) return std::nullopt;
    std::int64_t n = 0;
    for (char c : ziffern) {
        n = n * 10 + (c - '0');
        if (n > 2147483648LL) return std::nullopt;
    }
    if (minus) n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::string Getrimmt(std::string_view s) {
    size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(a, e - a));
}

}  // namespace q3d
