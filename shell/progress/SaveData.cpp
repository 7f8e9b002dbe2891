/*
 * Turns the choices made for a landmark into one preference string plus an integer mark, and reads
 * both back. All five Save methods go through one helper, so they share its write order. Landmarks
 * with several choices are joined with commas and split again on load, while those with a single
 * choice are stored and returned unchanged. Loading leaves the mark as it is.
 */
#include "shell/progress/SaveData.h"

#include "engine/core/text.h"
#include "engine/platform/prefs.h"

namespace fl {
namespace {

// Splits at every comma: "" gives {""}, "a,b" gives {"a", "b"}, "a," gives {"a", ""}.
std::vector<std::string> splitAtCommas(const std::string& value) { return split(value, ','); }

// The choices first, then the reveal mark.
void saveLandmark(const std::string& key, const std::string& markKey, const std::string& value) {
    // The mark follows the choices, so a mark of 1 set here has its value already written. Saving
    // the same choices again raises it again.
    prefs().setString(key, value);
    prefs().setInt(markKey, 1);
}

std::string load(const std::string& key) { return prefs().getString(key, ""); }
// A mark never written reads as 0, the same as one already put back.
int getMark(const std::string& markKey) { return prefs().getInt(markKey, 0); }
void setMark(const std::string& markKey, int value) { prefs().setInt(markKey, value); }

}  // namespace

void SaveData::SaveXiGua(const std::string& menChuangName, const std::string& yanTongName) {
    // Position alone tells the parts apart: LoadXiGua returns the window as element 0 and the
    // chimney as element 1.
    saveLandmark(xiGuaKey, xiGuaUpdateMarkKey, menChuangName + "," + yanTongName);
}
std::vector<std::string> SaveData::LoadXiGua() { return splitAtCommas(load(xiGuaKey)); }
int SaveData::GetXiGuaUpdateMark() { return getMark(xiGuaUpdateMarkKey); }
void SaveData::SetXiGuaUpdateMark(int value) { setMark(xiGuaUpdateMarkKey, value); }

void SaveData::SaveMoGu(const std::string& huaWenName) { saveLandmark(moGuKey, moGuUpdateMarkKey, huaWenName); }
std::string SaveData::LoadMoGu() { return load(moGuKey); }
int SaveData::GetMoGuUpdateMark() { return getMark(moGuUpdateMarkKey); }
void SaveData::SetMoGuUpdateMark(int value) { setMark(moGuUpdateMarkKey, value); }

void SaveData::SaveNanGua(const std::string& cheJiaName, const std::string& menChuang, const std::string& cheLun) {
    saveLandmark(nanGuaKey, nanGuaUpdateMarkKey, cheJiaName + "," + menChuang + "," + cheLun);
}
// Three elements after a save but a single empty one before it, so check the size before reading
// element 1 or 2.
std::vector<std::string> SaveData::LoadNanGua() { return splitAtCommas(load(nanGuaKey)); }
int SaveData::GetNanGuaUpdateMark() { return getMark(nanGuaUpdateMarkKey); }
void SaveData::SetNanGuaUpdateMark(int value) { setMark(nanGuaUpdateMarkKey, value); }

void SaveData::SaveLiZi(const std::string& zuoDianName) { saveLandmark(liZiKey, liZiUpdateMarkKey, zuoDianName); }
std::string SaveData::LoadLiZi() { return load(liZiKey); }
int SaveData::GetLiZiUpdateMark() { return getMark(liZiUpdateMarkKey); }
void SaveData::SetLiZiUpdateMark(int value) { setMark(liZiUpdateMarkKey, value); }

void SaveData::SaveZhuZi(const std::string& lanGan, const std::string& yanSe, const std::string& zhuangShi) {
    saveLandmark(zhuZiKey, zhuZiUpdateMarkKey, lanGan + "," + yanSe + "," + zhuangShi);
}
std::vector<std::string> SaveData::LoadZhuZi() { return splitAtCommas(load(zhuZiKey)); }
int SaveData::GetZhuZiUpdateMark() { return getMark(zhuZiUpdateMarkKey); }
void SaveData::SetZhuZiUpdateMark(int value) { setMark(zhuZiUpdateMarkKey, value); }

}  // namespace fl
