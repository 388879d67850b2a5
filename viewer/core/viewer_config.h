// Build-time settings of tvdesk: the hosts its channel addresses use, the
// tracking code of each form A channel and the author's messenger number.
#pragma once

namespace tvdesk::config {

// Host of the live player page.
inline constexpr char kLivePlayerHost[] = "live.qtvn.example";
// First part of every ad_local value.
inline constexpr char kAdvertisingHost[] = "ads.qtvn.example";

// wrating codes: six digits, a hyphen, ten digits; one per form A channel.
inline constexpr char kTrackingQtvn1[] = "860001-0000000101";
inline constexpr char kTrackingQtvn2[] = "860001-0000000102";
inline constexpr char kTrackingQtvn3[] = "860001-0000000103";
inline constexpr char kTrackingQtvn4[] = "860001-0000000104";
inline constexpr char kTrackingQtvn6[] = "860001-0000000106";
inline constexpr char kTrackingQtvn7[] = "860001-0000000107";
inline constexpr char kTrackingQtvn8[] = "860001-0000000108";
inline constexpr char kTrackingQtvn9[] = "860001-0000000109";
inline constexpr char kTrackingQtvn10[] = "860001-0000000110";
inline constexpr char kTrackingQtvn11[] = "860001-0000000111";
inline constexpr char kTrackingQtvn12[] = "860001-0000000112";
inline constexpr char kTrackingQtvnNews[] = "860001-0000000113";
inline constexpr char kTrackingQtvnKids[] = "860001-0000000114";
inline constexpr char kTrackingQtvnMusic[] = "860001-0000000115";
inline constexpr char kTrackingBeijing[] = "860002-0000000201";

// Completes the messenger address "tencent://message/?uin=".
inline constexpr char kAuthorMessengerNumber[] = "10001";

}  // namespace tvdesk::config
