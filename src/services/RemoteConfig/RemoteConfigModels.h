#pragma once

// Every model of RemoteConfig_Profile, for code that goes through them all. Code that reads one
// model includes just its header.

#include "Ads/CMP/CMP_RCData.h"
#include "Ads/Core/AdsRCSettings.h"
#include "Ads/Core/AppMaximizedRC.h"
#include "Ads/Core/OldAdsRCSettings.h"
#include "GameFlow/Multiplayer/MultiplayerSettings.h"
#include "GameFlow/Splash/ZelkorSplashRC.h"
#include "core/TimeRegionSystem/TimeSystemRCData.h"
#include "daily/Notifications/NotificationRCConfig.h"
#include "progression/Experience/Experience_RCSettings.h"
#include "progression/Roulette/Roulette_Data.h"
#include "progression/Tournaments/TournamentsContainer.h"
#include "puzzle/Difficulty/DiffConfig_Legacy.h"
#include "puzzle/Difficulty/DiffData.h"
#include "puzzle/Difficulty/DiffData_Legacy.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "services/Analytics/AnalyticsSessionRCSettings.h"
#include "services/RemoteConfig/Models/CustomGameStartDiff.h"
#include "services/RemoteConfig/Models/DailyGift_RCSettings.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "ui/Localization/LocalizationRCData.h"
