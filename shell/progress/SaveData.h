#pragma once
// The decorations chosen in each level, per landmark, and the landmark's
// reveal mark, kept in the stored preferences (nothing is held in memory).
//
// A landmark value is the object names of the chosen decoration items joined
// with single commas ("window,chimney"); item names never hold a comma. Every
// save writes the choices first and then sets the reveal mark to 1; the map
// reads a non-zero mark, writes 0 back and plays the landmark's reveal.
// Loading splits at every comma, so a value never saved gives one empty
// element, which the map displays take as "nothing saved".
#include <string>
#include <vector>

namespace fl {

class SaveData {
public:
    static inline const std::string xiGuaKey = "xiGuaKey";
    static inline const std::string xiGuaUpdateMarkKey = "xiGuaUpdateMarkKey";
    static inline const std::string liZiKey = "liZiKey";
    static inline const std::string liZiUpdateMarkKey = "liZiUpdateMarkKey";
    static inline const std::string nanGuaKey = "nanGuaKey";
    static inline const std::string nanGuaUpdateMarkKey = "nanGuaUpdateMarkKey";
    static inline const std::string moGuKey = "moGuKey";
    static inline const std::string moGuUpdateMarkKey = "moGuUpdateMarkKey";
    static inline const std::string zhuZiKey = "zhuZiKey";
    static inline const std::string zhuZiUpdateMarkKey = "zhuZiUpdateMarkKey";

    // Watermelon (level 1): window, chimney.
    static void SaveXiGua(const std::string& menChuangName, const std::string& yanTongName);
    static std::vector<std::string> LoadXiGua();
    static int GetXiGuaUpdateMark();
    static void SetXiGuaUpdateMark(int value);

    // Mushroom (level 2): pattern.
    static void SaveMoGu(const std::string& huaWenName);
    static std::string LoadMoGu();
    static int GetMoGuUpdateMark();
    static void SetMoGuUpdateMark(int value);

    // Pumpkin (level 3): frame, window, wheel.
    static void SaveNanGua(const std::string& cheJiaName, const std::string& menChuang, const std::string& cheLun);
    static std::vector<std::string> LoadNanGua();
    static int GetNanGuaUpdateMark();
    static void SetNanGuaUpdateMark(int value);

    // Chestnut (level 4): seat cushion.
    static void SaveLiZi(const std::string& zuoDianName);
    static std::string LoadLiZi();
    static int GetLiZiUpdateMark();
    static void SetLiZiUpdateMark(int value);

    // Bamboo (level 5): railing, colour, decoration.
    static void SaveZhuZi(const std::string& lanGan, const std::string& yanSe, const std::string& zhuangShi);
    static std::vector<std::string> LoadZhuZi();
    static int GetZhuZiUpdateMark();
    static void SetZhuZiUpdateMark(int value);
};

}  // namespace fl
