// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/FaceNames.h"

#include "pictures/PictureFiles.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Entry k is face k, and decodePictureFiles loads the faces in the name order of their
// "NN-subject" files, so a new face goes in here at the same position. A list longer than
// faceCount does not compile. A shorter one compiles, but its last entries get a null subject and
// an empty name.
const std::array<FaceName, PictureImages::faceCount> table{{
    {"elephant", u"Elefant"_s},
    {"apple", u"Apfel"_s},
    {"giraffe", u"Giraffe"_s},
    {"frog", u"Frosch"_s},
    {"rocket", u"Rakete"_s},
    {"penguin", u"Pinguin"_s},
    {"banana", u"Banane"_s},
    {"octopus", u"Krake"_s},
    {"ladybug", u"Marienkäfer"_s},
    {"sailboat", u"Segelboot"_s},
    {"grapes", u"Weintrauben"_s},
    {"pig", u"Schwein"_s},
    {"rainbow", u"Regenbogen"_s},
    {"bee", u"Biene"_s},
    {"watermelon", u"Wassermelone"_s},
    {"firetruck", u"Feuerwehrauto"_s},
    {"panda", u"Panda"_s},
    {"orange", u"Orange"_s},
    {"whale", u"Wal"_s},
    {"carrot", u"Karotte"_s},
    {"butterfly", u"Schmetterling"_s},
    {"owl", u"Eule"_s},
    {"airplane", u"Flugzeug"_s},
    {"zebra", u"Zebra"_s},
    {"pear", u"Birne"_s},
    {"sunflower", u"Sonnenblume"_s},
    {"snail", u"Schnecke"_s},
    {"icecream", u"Eis"_s},
    {"train", u"Lokomotive"_s},
    {"dog", u"Hund"_s},
    {"chicken", u"Huhn"_s},
    {"cake", u"Torte"_s},
    {"helicopter", u"Hubschrauber"_s},
    {"cat", u"Katze"_s},
    {"dinosaur", u"Dinosaurier"_s},
    {"clock", u"Wecker"_s},
    {"gift", u"Geschenk"_s},
    {"house", u"Haus"_s},
    {"teddy", u"Teddybär"_s},
    {"umbrella", u"Regenschirm"_s},
    {"snowflake", u"Schneeflocke"_s},
    {"pineapple", u"Ananas"_s},
}};

} // namespace

QString faceName(int face)
{
    // std::array's operator[] does not check its index. So -1 or 42 must end here, where they
    // return an empty name.
    if (face < 0 || face >= PictureImages::faceCount)
        return {};
    // The cast comes only after the range check, so a negative face never wraps round to a huge
    // index.
    return table[static_cast<std::size_t>(face)].name;
}

std::span<const FaceName> faceNames()
{
    // The span views the static table itself. It copies nothing and stays valid for the whole run.
    return table;
}
