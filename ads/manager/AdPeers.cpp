/*
 * The one set of registration slots, null or empty until a part fills them; test a slot before
 * use.
 */
#include "ads/manager/AdPeers.h"

namespace fl {

StartCanvasPeer* AdPeers::overseasCanvas = nullptr;
StartCanvasPeer* AdPeers::domesticCanvas = nullptr;
NoBannerPeer* AdPeers::noBannerList = nullptr;
std::function<void()> AdPeers::showHouseInterstitial;
std::function<void()> AdPeers::showRecommendation;
std::function<void()> AdPeers::showMissReward;
std::function<void()> AdPeers::hideMissRewardImmediately;

}  // namespace fl
