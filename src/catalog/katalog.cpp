/*
 * Holds the table of stone types and builds solids from it. A plan stores only a few base points,
 * a scale, mirror axes and face lists; SteinErzeugen scales the points, doubles them with each
 * mirror step and cuts the lists into faces. The table is made once, at the first call of Katalog:
 * names first, then the cuboids from Quaderliste, then the shaped stones through FormenEintragen.
 * An index into Namen is the type's number everywhere here, so the order of the names matters.
 */
#include "catalog/katalog.h"

namespace q3d {

namespace {

// The order is the index of each type. The four box plates must stay last, because Listennamen
// knows them by position and KatalogIndex falls back on the last entry. The array's size is fixed,
// so a name too few would leave a null pointer at the end, from which no string can be made.
const char* const Namen[KatalogGroesse] = {
    "1", "2", "3", "4", "5", "6", "8", "10", "11", "12", "15", "16", "17", "18", "19", "20", "21",
    "22", "23", "24", "25", "26", "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38",
    "39", "40", "45", "46", "49", "50", "51", "52", "53", "54", "55", "56", "58", "59", "60", "61",
    "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73", "74", "75", "76", "77",
    "78", "79", "80", "81", "82", "83", "84", "85", "86", "87", "88", "89", "90", "95", "95a", "95b",
    "97", "97a", "97b", "98", "98a", "100", "100a", "101", "101a", "102", "102a", "103a", "104a",
    "107", "108", "108a", "110", "110a", "112", "112a", "113", "113a", "114", "114a", "115", "115a",
    "118", "122", "123", "124", "126", "127", "130", "131", "134", "135", "136", "137", "140", "141",
    "142", "144", "145", "146", "149", "150", "153", "154", "159", "160", "165", "166", "167", "168",
    "169", "170", "173", "174", "179", "181", "186", "188", "192", "196", "197", "198", "199", "200",
    "202", "208", "210", "211", "212", "213", "214", "215", "216", "217", "218", "220", "221", "222",
    "223", "224", "225", "226", "227", "228", "230", "231", "232", "254", "255", "256", "257", "259",
    "260", "262", "264", "265", "266", "267", "269", "270", "272", "273", "274", "275", "276", "277",
    "278", "279", "280", "281", "282", "284", "286", "288", "289", "290", "291", "292", "293", "297",
    "299", "301", "302", "305", "307", "309", "310", "311", "312", "316", "318", "319", "320", "321",
    "322", "323", "324", "325", "326", "332", "334", "335", "336", "337", "339", "340", "342", "344",
    "350", "352", "354", "360", "363", "364", "365", "412", "430", "448", "450", "451", "486", "487",
    "488", "507", "512", "523", "525", "577", "680", "682", "683", "1305", "1326", "1437", "1438",
    "AF44", "AF45", "AF46", "KK25", "KK26", "KK90", "K16x12", "K15x11", "K13x9", "K10x7"};

// The square root of 2 divided by 4. Times 25 mm it gives stone 486 a square section with edges of
// 8.84 mm and a diagonal of 12.5 mm.
constexpr double Wurzel2Viertel = 0.3535533905932738;

// The name ties an entry to the catalog and must be spelled as in Namen; one that matches nothing
// is passed over silently.
struct Quader {
    const char* name;
    double x, y, z;
};

// The 92 plain cuboids: edge lengths are 25 mm times these scales.
const Quader Quaderliste[] = {
    {"1", 1, 1, 1}, {"2", 1.25, 1, 1}, {"3", 1.5, 1, 1}, {"4", 2, 1, 1}, {"5", 3, 1, 1},
    {"6", 4, 1, 1}, {"8", 1.25, 1.25, 1}, {"10", 0.75, 1, 1}, {"11", 0.625, 1, 1},
    {"12", 0.75, 1, 0.75}, {"15", 2, 0.5, 1}, {"16", 1.75, 0.5, 1}, {"17", 1.5, 0.5, 1},
    {"18", 1.25, 0.5, 1}, {"19", 1, 0.5, 1}, {"20", 1.25, 1.25, 0.5}, {"21", 1, 0.5, 3},
    {"22", 1, 0.5, 4}, {"23", 1, 0.5, 5}, {"24", 1, 0.5, 6}, {"25", 1, 0.5, 7},
    {"26", 3, 0.5, 0.5}, {"28", 2, 0.5, 0.5}, {"29", 1.5, 0.5, 0.5}, {"30", 1.25, 0.5, 0.5},
    {"31", 1, 0.5, 0.5}, {"32", 0.75, 0.5, 0.5}, {"33", 0.625, 0.5, 0.5}, {"34", 0.5, 0.5, 0.5},
    {"35", 0.75, 2, 0.5}, {"36", 0.75, 1.5, 0.5}, {"37", 0.75, 1.25, 0.5}, {"38", 0.75, 1, 0.5},
    {"39", 0.75, 0.75, 0.5}, {"40", 0.625, 1, 0.5}, {"45", 1, 1, 0.375}, {"46", 0.75, 1, 0.375},
    {"49", 0.375, 2, 0.5}, {"50", 0.375, 1.5, 0.5}, {"51", 0.375, 1.25, 0.5},
    {"52", 0.375, 1, 0.5}, {"53", 0.375, 0.75, 0.5}, {"54", 0.375, 0.625, 0.5},
    {"55", 0.375, 0.5, 0.5}, {"56", 0.375, 0.375, 0.5}, {"58", 2, 0.25, 1},
    {"59", 1.75, 0.25, 1}, {"60", 1.5, 0.25, 1}, {"61", 1.25, 0.25, 1}, {"62", 1, 0.25, 1},
    {"63", 0.75, 0.25, 1}, {"64", 0.75, 0.25, 0.75}, {"65", 1.25, 0.25, 1.25},
    {"66", 2, 0.25, 0.5}, {"67", 1.5, 0.25, 0.5}, {"68", 1.25, 0.25, 0.5}, {"69", 1, 0.25, 0.5},
    {"70", 0.75, 0.25, 0.5}, {"71", 0.625, 0.25, 0.5}, {"72", 0.5, 0.25, 0.5},
    {"73", 1, 0.375, 0.25}, {"74", 0.875, 0.375, 0.25}, {"75", 0.75, 0.375, 0.25},
    {"76", 0.625, 0.375, 0.25}, {"77", 0.5, 0.375, 0.25}, {"78", 0.375, 0.375, 0.25},
    {"79", 1, 0.25, 0.25}, {"80", 0.75, 0.25, 0.25}, {"81", 0.5, 0.25, 0.25},
    {"82", 0.375, 0.25, 0.25}, {"83", 0.25, 0.25, 0.25}, {"84", 1, 0.125, 1},
    {"85", 1, 0.125, 0.75}, {"86", 1, 0.125, 0.5}, {"87", 0.75, 0.125, 0.75},
    {"88", 0.75, 0.125, 0.5}, {"89", 0.5, 0.125, 0.5}, {"90", 0.375, 0.125, 0.375},
    {"486", 1, Wurzel2Viertel, Wurzel2Viertel}, {"487", 1, 0.5, 8}, {"488", 1, 0.5, 9},
    {"507", 1, 0.5, 2.5}, {"512", 1, 0.25, 3}, {"577", 1, 0.5, 6.5}, {"1305", 3.25, 0.5, 2.25},
    {"1326", 5.75, 0.25, 1}, {"KK25", 0.8, 0.4, 0.4}, {"KK26", 0.6, 0.4, 0.4},
    {"K16x12", 16, 12, 1.75}, {"K15x11", 15, 11, 1.75}, {"K13x9", 13, 9, 1.75},
    {"K10x7", 10, 7, 1.75}};

// A single corner, mirrored in z, x and y, gives all eight. Bit 0 of a corner's number then stands
// for the z mirror, bit 1 for x and bit 2 for y: corner 5 (binary 101) is the base point with z
// and y reversed. For stone "2" the scale 1.25 puts the corners at x = 15.625 and -15.625, a
// length of 31.25 mm.
void QuaderPlan(Baupln& b, const Quader& q) {
    b.Skala = {q.x, q.y, q.z};
    b.AnzPkt = 1;
    b.Pkt = {{12.5, 12.5, -12.5}};
    b.AnzSpiegel = 3;
    b.Achsen = {3, 1, 2};
    b.AnzFlaechen = 6;
    b.FlaechenJeEcken = {};
    b.FlaechenJeEcken[1] = 6;
    b.EckListen = {};
    // Six faces of four corners, one after another: 0, 2, 6, 4 is the side at negative z, 0, 1, 3,
    // 2 the one at positive y. All entries lie below KantenFaktor, so every edge has the code 0.
    b.EckListen[1] = {0, 2, 6, 4, 0, 1, 3, 2, 0, 4, 5, 1, 1, 5, 7, 3, 4, 6, 7, 5, 2, 3, 7, 6};
}

std::vector<Baupln> KatalogAufbauen() {
    std::vector<Baupln> k(KatalogGroesse);
    // The names must stand before the plans are filled in, since the cuboids find their entry by
    // name. An entry that gets no plan keeps AnzPkt at 0, which PlanVorhanden reports.
    for (int i = 0; i < KatalogGroesse; ++i) k[static_cast<size_t>(i)].Name = Namen[i];
    for (const Quader& q : Quaderliste) {
        for (Baupln& b : k)
            if (b.Name == q.name) QuaderPlan(b, q);
    }
    FormenEintragen(k);
    return k;
}

// A shorter name comes back whole.
std::string Kurzname(const std::string& name) { return name.substr(0, MaxNamenLaenge); }

}  // namespace

// The table is built at the first call and lives to the end of the program, so references into it
// stay valid. Nothing that KatalogAufbauen runs may call Katalog: that would enter the
// initialisation of the same static a second time.
const std::vector<Baupln>& Katalog() {
    static const std::vector<Baupln> katalog = KatalogAufbauen();
    return katalog;
}

// The bounds are tested first, so any int may be asked for.
bool PlanVorhanden(int index) {
    return index >= 0 && index < KatalogGroesse && Katalog()[static_cast<size_t>(index)].AnzPkt > 0;
}

// The name must already be cut as in Stn: "K16x1" finds entry 266, while the full "K16x12" matches
// nothing and gives 269.
int KatalogIndex(const std::string& name) {
    const auto& k = Katalog();
    for (int i = 0; i < KatalogGroesse; ++i)
        if (Kurzname(k[static_cast<size_t>(i)].Name) == name) return i;
    return KatalogGroesse - 1;
}

// The index is not checked and must lie within the catalog. An entry without a plan gives a stone
// with a name and colour but no corners or faces.
Stn SteinErzeugen(int index, std::uint8_t farbe) {
    const Baupln& b = Katalog()[static_cast<size_t>(index)];
    Stn s;
    s.Name = Kurzname(b.Name);
    s.Farbe = farbe;

    const size_t n = static_cast<size_t>(b.AnzPkt);
    // Each mirror step doubles the points: one base point and three steps make 1 << 3 = 8. The
    // full size is set at once, so the steps below only fill slots.
    s.Ecken.resize(n << b.AnzSpiegel);
    for (size_t j = 0; j < n; ++j)
        s.Ecken[j] = {b.Pkt[j].x * b.Skala.x, b.Pkt[j].y * b.Skala.y, b.Pkt[j].z * b.Skala.z};

    for (int m = 0; m < b.AnzSpiegel; ++m) {
        const size_t count = n << m;
        // Codes above 4 name the same axes as 1 to 3: 5 % 4 = 1 is x, 7 % 4 = 3 is z.
        const int a = b.Achsen[static_cast<size_t>(m)] % 4;
        for (size_t i = 0; i < count; ++i) {
            Punkt p = s.Ecken[i];
            if (a == 1) p.x = -p.x;
            if (a == 2) p.y = -p.y;
            if (a == 3) p.z = -p.z;
            // The copy of point i lands at count + i, behind all points so far. The face lists
            // count on this numbering, so the order of the steps in Achsen cannot change without
            // them.
            s.Ecken[count + i] = p;
        }
    }
    // A first axis code above 4 mirrors the whole stone: the mirror-image twin.
    if (b.Achsen[0] > 4)
        for (Punkt& p : s.Ecken) p.x = -p.x;

    s.Flaechen.reserve(static_cast<size_t>(b.AnzFlaechen));
    // Faces come out sorted by their number of corners, from 3 to 11, not in the order of a walk
    // round the stone.
    for (size_t v = 3; v <= 11; ++v) {
        const Ex& liste = b.EckListen[v - 3];
        const int anzahl = b.FlaechenJeEcken[v - 3];
        for (int i = 0; i < anzahl; ++i) {
            // Face i of the list starts at v * i: with four corners, face 2 of a cuboid begins at
            // entry 8 and reads 0, 4, 5, 1. Entries keep their edge code, so 901 stays 3 * 300 + 1
            // and must be split with EckeVon before it serves as an index.
            auto anfang = liste.begin() + static_cast<std::ptrdiff_t>(v * static_cast<size_t>(i));
            s.Flaechen.emplace_back(anfang, anfang + static_cast<std::ptrdiff_t>(v));
        }
    }
    return s;
}

const std::array<std::string, KatalogGroesse>& Listennamen() {
    static const std::array<std::string, KatalogGroesse> namen = [] {
        std::array<std::string, KatalogGroesse> r;
        for (int i = 0; i < KatalogGroesse; ++i) {
            std::string n = Namen[i];
            // Told by position and not by the letter, since "KK25" begins with a K too and keeps
            // it.
            if (i >= KatalogGroesse - 4)
                n = n.substr(1);  // the box plates drop their leading "K"
            else if (n.size() < 4)
                n.resize(4, ' ');
            // Names are at least four characters wide: "1" gets three spaces, "K10x7" becomes
            // "10x7", and "16x12" stands out with five.
            r[static_cast<size_t>(i)] = n;
        }
        return r;
    }();
    return namen;
}

}  // namespace q3d
