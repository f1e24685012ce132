#include "fenster/metafile.h"

#include <cmath>

namespace q3d {

namespace {

// Little-endian fields; every read is bounds-checked because the bytes come
// from another program.
struct Leser {
    const std::vector<std::uint8_t>& d;
    bool Hat(size_t pos, size_t n) const { return pos <= d.size() && n <= d.size() - pos; }
    std::uint32_t U32(size_t pos) const {
        return static_cast<std::uint32_t>(d[pos]) | static_cast<std::uint32_t>(d[pos + 1]) << 8 |
               static_cast<std::uint32_t>(d[pos + 2]) << 16 | static_cast<std::uint32_t>(d[pos + 3]) << 24;
    }
    std::int32_t I32(size_t pos) const { return static_cast<std::int32_t>(U32(pos)); }
    std::uint16_t U16(size_t pos) const {
        return static_cast<std::uint16_t>(d[pos] | d[pos + 1] << 8);
    }
    std::int16_t I16(size_t pos) const { return static_cast<std::int16_t>(U16(pos)); }
};

constexpr std::uint32_t EmfSignatur = 0x464D4520;  // " EMF"
constexpr std::uint32_t PlaceableSchluessel = 0x9AC6CDD7;
constexpr double BildpunkteJeZoll = 96.0;
constexpr double HundertstelMmJeZoll = 2540.0;

// UTF-16LE to UTF-8, stopping at the end of the given characters.
void Utf8Anhaengen(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<MetafileKopf> EmfLesen(const Leser& l) {
    // ENHMETAHEADER: type, size, bounds, frame (0.01 mm), signature, version,
    // bytes, records, handles, reserved, description length and offset,
    // palette entries, device size in pixels and in millimetres.
    if (!l.Hat(0, 88) || l.U32(0) != 1 || l.U32(40) != EmfSignatur) return std::nullopt;
    MetafileKopf k;
    k.Enhanced = true;
    const double frameB = l.I32(32) - l.I32(24);
    const double frameH = l.I32(36) - l.I32(28);
    const double devB = l.I32(72), devH = l.I32(76), mmB = l.I32(80), mmH = l.I32(84);
    if (mmB > 0 && mmH > 0) {
        k.Breite = static_cast<int>(std::lround(frameB * devB / (mmB * 100.0)));
        k.Hoehe = static_cast<int>(std::lround(frameH * devH / (mmH * 100.0)));
    }
    const std::uint32_t nRecords = l.U32(52);
    k.Empty = nRecords <= 2 && k.Breite == 0 && k.Hoehe == 0;
    const size_t n = l.U32(60), off = l.U32(64);
    if (n > 0 && n < (1u << 20) && l.Hat(off, 2 * n)) {
        // "creator\0description\0\0"
        std::string* ziel = &k.CreatedBy;
        for (size_t i = 0; i < n; ++i) {
            const std::uint16_t c = l.U16(off + 2 * i);
            if (c == 0) {
                if (ziel == &k.Description) break;
                ziel = &k.Description;
                continue;
            }
            Utf8Anhaengen(*ziel, c);
        }
    }
    return k;
}

// The Windows metafile header after its optional placeable header: type,
// header size (9 words), version, size in words, objects, largest record.
bool WmfKopfGueltig(const Leser& l, size_t pos) {
    return l.Hat(pos, 18) && (l.U16(pos) == 1 || l.U16(pos) == 2) && l.U16(pos + 2) == 9;
}

bool WmfLeer(const Leser& l, size_t pos) {
    // Only the header and the end record (3 words): nothing drawn.
    return l.U32(pos + 6) <= 9 + 3;
}

std::optional<MetafileKopf> PlaceableLesen(const Leser& l) {
    if (!l.Hat(0, 22) || l.U32(0) != PlaceableSchluessel) return std::nullopt;
    MetafileKopf k;
    const double b = l.I16(10) - l.I16(6), h = l.I16(12) - l.I16(8);
    const double zoll = l.U16(14);
    if (zoll > 0) {
        k.Breite = static_cast<int>(std::lround(b * BildpunkteJeZoll / zoll));
        k.Hoehe = static_cast<int>(std::lround(h * BildpunkteJeZoll / zoll));
    }
    k.Empty = !WmfKopfGueltig(l, 22) || WmfLeer(l, 22);
    return k;
}

std::optional<MetafileKopf> MetafilePictLesen(const Leser& l) {
    // METAFILEPICT: mapping mode, extents in 0.01 mm, a handle; the metafile
    // itself follows (as the clipboard's raw bytes carry it).
    if (!l.Hat(0, 16)) return std::nullopt;
    const std::int32_t mm = l.I32(0);
    if (mm < 1 || mm > 8) return std::nullopt;
    MetafileKopf k;
    const double xExt = l.I32(4), yExt = l.I32(8);
    if (xExt > 0 && yExt > 0) {
        k.Breite = static_cast<int>(std::lround(xExt * BildpunkteJeZoll / HundertstelMmJeZoll));
        k.Hoehe = static_cast<int>(std::lround(yExt * BildpunkteJeZoll / HundertstelMmJeZoll));
    }
    k.Empty = !WmfKopfGueltig(l, 16) || WmfLeer(l, 16);
    return k;
}

}  // namespace

std::optional<MetafileKopf> MetafileKopfLesen(const std::vector<std::uint8_t>& daten) {
    const Leser l{daten};
    if (auto k = EmfLesen(l)) return k;
    if (auto k = PlaceableLesen(l)) return k;
    return MetafilePictLesen(l);
}

}  // namespace q3d
