/*
 * Storage for the shared banner state: hidden, no height yet.
 */
#include "ads/banner/MyADBannerManager.h"

namespace fl {

int MyADBannerManager::BannerHeight = 0;
bool MyADBannerManager::IsShowing = false;

}  // namespace fl
