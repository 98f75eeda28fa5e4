#pragma once
// The identifiers of the catalogue's cards that the code names, each spelled once. The
// loader checks that the catalogue holds every one of them (RequiredCards).

namespace game::ids {

// The row bands of map generation.
inline constexpr char kAir[] = "Air";
inline constexpr char kSuiShi[] = "SuiShi";
inline constexpr char kYuanTie[] = "YuanTie";
inline constexpr char kYuanNie[] = "YuanNie";
inline constexpr char kDarkLightStone[] = "DarkLightStone";
inline constexpr char kZhiNi[] = "ZhiNi";
inline constexpr char kDanJin[] = "DanJin";
inline constexpr char kChenShi[] = "ChenShi";
inline constexpr char kLittleLightStone[] = "LittleLightStone";
inline constexpr char kJinGangShi[] = "JinGangShi";
inline constexpr char kBingShi[] = "BingShi";
inline constexpr char kAnBing[] = "AnBing";
inline constexpr char kYeZuan[] = "YeZuan";
inline constexpr char kWhiteLightStone[] = "WhiteLightStone";
inline constexpr char kJuanShi[] = "JuanShi";
inline constexpr char kYunMu[] = "YunMu";
inline constexpr char kHaiSha[] = "HaiSha";
inline constexpr char kSkullLightStone[] = "SkullLightStone";
inline constexpr char kNingTu[] = "NingTu";
inline constexpr char kQiuTai[] = "QiuTai";

// Devices: the fixed placements copy the first two; the third is the gravity bomb.
inline constexpr char kBaoZhaZhuangZhi[] = "BaoZhaZhuangZhi";
inline constexpr char kBaoZhaZhuangZhi2[] = "BaoZhaZhuangZhi2";
inline constexpr char kZhongLiZhaDan[] = "ZhongLiZhaDan";

// Carriages spawned by kind, and the fuel tank the train counts.
inline constexpr char kHuCang[] = "HuCang";
inline constexpr char kCrafting[] = "Crafting";
inline constexpr char kLightFurnaceCard_1[] = "LightFurnaceCard_1";
inline constexpr char kRanLiaoShi[] = "RanLiaoShi";

// Upgrades with a statistic effect, then those that switch on a rule.
inline constexpr char kYuanTieZuan[] = "YuanTieZuan";
inline constexpr char kNieHeZuan[] = "NieHeZuan";
inline constexpr char kDanJinZuan[] = "DanJinZuan";
inline constexpr char kChenShiZuan[] = "ChenShiZuan";
inline constexpr char kAnBingZuan[] = "AnBingZuan";
inline constexpr char kHaiShaZuan[] = "HaiShaZuan";
inline constexpr char kQiuTaiZuan[] = "QiuTaiZuan";
inline constexpr char kNie2XingFaDongJi[] = "Nie2XingFaDongJi";
inline constexpr char kWeiGuangFaDongJi[] = "WeiGuangFaDongJi";
inline constexpr char kChenAiFaDongJi[] = "ChenAiFaDongJi";
inline constexpr char kJinGangFaDongJi[] = "JinGangFaDongJi";
inline constexpr char kYunMuFaDongJi[] = "YunMuFaDongJi";
inline constexpr char kTaiHeFaDongJi[] = "TaiHeFaDongJi";
inline constexpr char kWenDingTanCeQi[] = "WenDingTanCeQi";
inline constexpr char kYinLiQi[] = "YinLiQi";
inline constexpr char kWeiGuangTanCeQi[] = "WeiGuangTanCeQi";
inline constexpr char kisWeiGuangFaDongJi[] = "isWeiGuangFaDongJi";
inline constexpr char kGuanYuTanCeQi[] = "GuanYuTanCeQi";
inline constexpr char kChangJuLiZhuaGou[] = "ChangJuLiZhuaGou";

}  // namespace game::ids
