/*
 * Turns catalogue JSON into typed dress-up data and keeps one result per resource path. `Load`
 * looks in the cache, then finds the file, hands its text to `Parse` and stores the outcome,
 * success or failure. `Parse` passes each section present to its own reader, and the readers check
 * the kind of a value before they convert it. A check that fails throws a `Fault` naming the place
 * in the document; `Parse` catches it and turns it into the `fault` text that `Load` logs.
 */
#include "dressup/data/DressCatalogueFile.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fl {
namespace {

using nlohmann::json;

// A fault in the file, with where it is.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the parsed document, so it is good only while that document lives.
// `where` is the path so far, which gives messages such as: class2[1] has no "items".
const json& field(const json& object, const char* key, const std::string& where) {
    if (!object.is_object()) throw Fault(where + " is not an object");
    auto it = object.find(key);
    if (it == object.end()) throw Fault(where + " has no \"" + key + "\"");
    return *it;
}

// Null means the key is absent, which is allowed; a key holding anything but a list is a fault.
// `where` is put directly before the quoted key, so a nested caller supplies the trailing dot and
// the top level passes "".
const json* optionalArray(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) throw Fault(where + "\"" + key + "\" is not a list");
    return &*it;
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string()) throw Fault(where + " is not a text");
    return value.get<std::string>();
}

// A number written as 1.0 is refused too, because JSON parsing makes it a floating-point value.
int integer(const json& value, const std::string& where) {
    if (!value.is_number_integer()) throw Fault(where + " is not a whole number");
    return value.get<int>();
}

DressType type(const json& object, const char* key, const std::string& where) {
    const std::string name = text(field(object, key, where), where + "." + key);
    auto t = DressTypeFromName(name);
    if (!t) throw Fault(where + "." + key + " names no dress type: \"" + name + "\"");
    return *t;
}

std::string at(const char* section, std::size_t i) { return std::string(section) + "[" + std::to_string(i) + "]"; }

void readCorrespondence(const json& list, DressTypeCorrespondence& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = at("correspondence", i);
        DressTypeCorrespondenceItem item;
        item.dressType = type(list[i], "dressType", where);
        const json& names = field(list[i], "customNames", where);
        if (!names.is_array()) throw Fault(where + ".customNames is not a list");
        for (std::size_t n = 0; n < names.size(); ++n)
            item.customNameList.push_back(text(names[n], where + ".customNames[" + std::to_string(n) + "]"));
        out.dataList.push_back(std::move(item));
    }
}

// Each entry becomes its own list, even when an earlier one has the same type; nothing is merged
// here.
void readDressData(const json& list, DressData& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = at("dressData", i);
        DressDataList dressList;
        dressList.type = type(list[i], "type", where);
        const json& items = field(list[i], "items", where);
        if (!items.is_array()) throw Fault(where + ".items is not a list");
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string itemWhere = where + ".items[" + std::to_string(k) + "]";
            const json& o = items[k];
            if (!o.is_object()) throw Fault(itemWhere + " is not an object");
            DressDataItem item;
            // The default is the position in this list, not the previous id plus one: after an
            // item with id 7, a second item without an id gets 1.
            item.id = o.contains("id") ? integer(o["id"], itemWhere + ".id") : static_cast<int>(k);
            if (o.contains("icon")) item.iconPrefab = text(o["icon"], itemWhere + ".icon");
            if (const json* pieces = optionalArray(o, "pieces", itemWhere + ".")) {
                // This must come before the loop below, which indexes the three `slots` by piece
                // number.
                if (pieces->size() > 3) throw Fault(itemWhere + ".pieces holds more than three pictures");
                // Pieces fill the slots in order: two pieces set `prefab` and `prefab2` and leave
                // `prefab3` empty.
                std::string* slots[] = {&item.prefab, &item.prefab2, &item.prefab3};
                for (std::size_t p = 0; p < pieces->size(); ++p)
                    *slots[p] = text((*pieces)[p], itemWhere + ".pieces[" + std::to_string(p) + "]");
            }
            dressList.dressItems.push_back(std::move(item));
        }
        out.AddItem(std::move(dressList));
    }
}

void readClass1(const json& list, DressClass1Data& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = at("class1", i);
        DressClass1 entry;
        entry.type = type(list[i], "type", where);
        // `type` above has already thrown if the entry is not an object, so it can be indexed by
        // key here.
        if (list[i].contains("icon")) entry.iconPrefab = text(list[i]["icon"], where + ".icon");
        out.AddItem(std::move(entry));
    }
}

void readClass2(const json& list, DressClass2Data& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = at("class2", i);
        DressClass2 entry;
        entry.type = type(list[i], "type", where);
        // The ids are taken as they stand and are not checked against `dressData`, so a lookup by
        // one of them can still find nothing.
        const json& ids = field(list[i], "items", where);
        if (!ids.is_array()) throw Fault(where + ".items is not a list");
        for (std::size_t k = 0; k < ids.size(); ++k)
            entry.dressItems.push_back(integer(ids[k], where + ".items[" + std::to_string(k) + "]"));
        out.AddItem(std::move(entry));
    }
}

// A null value records a load that failed, which differs from a path with no entry. Holding
// catalogues by pointer keeps their addresses steady while the map grows.
std::map<std::string, std::unique_ptr<DressCatalogue>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<DressCatalogue>, std::less<>> loaded;
    return loaded;
}

}  // namespace

std::string DressCatalogueFile::FileOf(const std::string& resourcePath) { return "data/" + resourcePath + ".json"; }

bool DressCatalogueFile::Parse(std::string_view text, DressCatalogue& out, std::string& fault) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        fault = "not JSON";
        return false;
    }
    try {
        if (!doc.is_object()) throw Fault("the file is not an object");
        // The sections are read into a local catalogue and moved out only at the end, so a fault
        // in a late section leaves `out` untouched.
        DressCatalogue read;
        if (const json* l = optionalArray(doc, "correspondence", "")) readCorrespondence(*l, read.correspondence);
        if (const json* l = optionalArray(doc, "dressData", "")) readDressData(*l, read.dressData);
        if (const json* l = optionalArray(doc, "class1", "")) readClass1(*l, read.dressClass1Data);
        if (const json* l = optionalArray(doc, "class2", "")) readClass2(*l, read.dressClass2Data);
        out = std::move(read);
        return true;
    } catch (const Fault& f) {
        fault = f.what();
        return false;
    }
}

const DressCatalogue* DressCatalogueFile::Load(const std::string& resourcePath) {
    auto& loaded = cache();
    // A stored null is a hit as well, so a bad file is neither read nor logged again.
    if (auto it = loaded.find(resourcePath); it != loaded.end()) return it->second.get();
    const std::string file = FileOf(resourcePath);
    std::unique_ptr<DressCatalogue> catalogue;
    std::string fault;
    if (auto path = assets::find(file)) {
        std::ifstream in(*path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        auto read = std::make_unique<DressCatalogue>();
        // `in` is false when the file could not be opened; `Parse` is then skipped and `fault`
        // stays empty, which selects the general message below. A fault set by `Parse` is kept.
        if (in && Parse(content.str(), *read, fault))
            catalogue = std::move(read);
        else if (fault.empty())
            fault = "cannot be read";
    } else {
        fault = "is missing";
    }
    if (!catalogue) log::error("dress-up catalogue {}: {}", file, fault);
    // The cache owns the catalogue; the pointer returned is valid until `ForgetAll`.
    return (loaded[resourcePath] = std::move(catalogue)).get();
}

// Destroys the cached catalogues, so pointers obtained from `Load` must not be used afterwards.
void DressCatalogueFile::ForgetAll() { cache().clear(); }

}  // namespace fl
