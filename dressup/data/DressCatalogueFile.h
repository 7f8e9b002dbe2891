#pragma once
// The typed catalogues are content: JSON files under assets/data/, one per
// catalogue, read once and kept for the run. A resource path
// "DressUp/Spirit" is the file "data/DressUp/Spirit.json":
//
//   {
//     "correspondence": [ { "dressType": "Other1", "customNames": ["Hat"] } ],
//     "dressData": [ { "type": "Other1",
//                      "items": [ { "id": 0, "icon": "dressup/hat_red_icon",
//                                   "pieces": ["dressup/hat_red"] } ] } ],
//     "class1": [ { "type": "Other1", "icon": "dressup/tab_hat" } ],
//     "class2": [ { "type": "Other1", "items": [0, 1, 2] } ]
//   }
//
// Every section may be left out. Types are the DressType names; an item's
// id defaults to its place in its list; "pieces" holds up to three pictures.
// A file that does not read (missing, not JSON, a field of the wrong kind, an
// unknown type name) is refused as a whole: one error line names the file and
// the fault, and Load answers null from then on without reading it again.
#include "dressup/data/DressData.h"
#include "dressup/data/DressTypeCorrespondence.h"

#include <string>
#include <string_view>

namespace fl {

struct DressCatalogue {
    DressTypeCorrespondence correspondence;
    DressData dressData;
    DressClass1Data dressClass1Data;
    DressClass2Data dressClass2Data;
};

class DressCatalogueFile {
public:
    // The catalogue at a resource path, read on first use; null when the file
    // is missing or bad.
    static const DressCatalogue* Load(const std::string& resourcePath);
    // Reads a catalogue from text; on a fault, returns false with `fault` set.
    static bool Parse(std::string_view text, DressCatalogue& out, std::string& fault);
    // The asset file of a resource path ("data/<path>.json").
    static std::string FileOf(const std::string& resourcePath);
    // Forgets what was read (tests that change the files).
    static void ForgetAll();
};

}  // namespace fl
