/*
 * Holds the two hand-kept lists that the Game constructor runs through at start-up. RegisterTypes
 * comes first and hands the classes of the game and a few of the platform to the engine's type
 * registry, before the word database and the first scene are loaded. AttachModules runs between
 * those two loads and calls a static hook on the class of each start-up module, in the order
 * written. No class stands in both lists. Both name classes directly, so the declaration of each
 * has to come in through the includes.
 */
#include "app/Registry.h"

#include "Ads/CMP/CMPInitializer.h"
#include "Ads/CMP/ZelkorCMP_PopUp.h"
#include "Ads/Core/AdInitializer.h"
#include "Ads/Core/AdManager.h"
#include "Ads/Core/AdSettings.h"
#include "Ads/Core/AdTesterMenuButton.h"
#include "Ads/Core/AppMaximizedInitializer.h"
#include "Ads/Core/AppMaximizedPausePanel.h"
#include "Ads/Core/BannerSpace_Changer.h"
#include "Ads/CurrencyAds/CurrencyAdsPopUp.h"
#include "Ads/Modules/AdMaxInitializer.h"
#include "Ads/Modules/AdModulesSettings.h"
#include "Ads/Modules/AdsCheckModule.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "Ads/Modules/AmazonExtras/AmazonExtrasModules.h"
#include "Ads/Modules/AppOpenModule.h"
#include "Ads/Modules/BannerModule.h"
#include "Ads/Modules/InitialDynamicAdModule.h"
#include "Ads/Modules/InterstitialModule.h"
#include "Ads/Modules/PreloadAdsModule.h"
#include "Ads/Modules/RewardedsModule.h"
#include "GameFlow/CustomGame/CustomGameInitializers.h"
#include "GameFlow/CustomGame/CustomGamePanelManager.h"
#include "GameFlow/CustomGame/CustomGamePopUpButton.h"
#include "GameFlow/CustomGame/OpenPhraseGame.h"
#include "GameFlow/GameBehaviour.h"
#include "GameFlow/GameFlowInitializers.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "GameFlow/Multiplayer/MatchResultPopUps.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/TopPanelUIMatch.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerInitializer.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerPopUp.h"
#include "GameFlow/RadaLink/OpenRadaLink.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "GameFlow/RadaLink/RadaLinkRedirects.h"
#include "GameFlow/RadaLink/RadaLinkWordSlate.h"
#include "GameFlow/Splash/Canvas_Template.h"
#include "GameFlow/Splash/ZelkorSplashInitializer.h"
#include "GameFlow/Splash/ZelkorSplashLoadingTextAnim.h"
#include "GameFlow/Splash/ZelkorSplashMoreGames.h"
#include "GameFlow/Splash/ZelkorSplashVideoPlay.h"
#include "core/BasicTools/BasicInitializers.h"
#include "core/DoOnEnable.h"
#include "core/Modules/ZelkorController.h"
#include "core/Saves/CipherSettings.h"
#include "core/Screen/CanvasFitters.h"
#include "core/Screen/ResolutionCheckerInitializer.h"
#include "core/Screen/SafeAreaHelper.h"
#include "core/TimeRegionSystem/TickController.h"
#include "core/TimeRegionSystem/TimeSystemFailInitPopUp.h"
#include "core/TimeRegionSystem/TimeSystemInitialize.h"
#include "daily/DailyChallenge/CalendarReady.h"
#include "daily/DailyChallenge/CalendarTopPanel.h"
#include "daily/DailyChallenge/ChallengeCalendarController.h"
#include "daily/DailyChallenge/ChallengeSwitchers.h"
#include "daily/DailyChallenge/DailyChallengeInitalize.h"
#include "daily/DailyGift/DailyGiftInitialize.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "daily/DailyGift/DailyGiftPanelUI.h"
#include "daily/DailyGift/DailyGiftUI.h"
#include "daily/Notifications/InAppNotificationSystem.h"
#include "daily/Notifications/NotificationController.h"
#include "daily/Notifications/NotificationUI.h"
#include "daily/RateCheck/RateCheckManager.h"
#include "daily/RateCheck/RateCheckModules.h"
#include "daily/Share/Share.h"
#include "daily/TouchManager/TouchManager.h"
#include "engine/scenes/Types.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GamePlayManager/GamePlayManager.h"
#include "gameplay/HiddenWords/HiddenPanel.h"
#include "gameplay/HiddenWords/HiddenPanel_Scale.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Letters/LetterAnimator.h"
#include "gameplay/Lines/LineRendererPool.h"
#include "gameplay/Lines/LineRendererTweener.h"
#include "gameplay/PowerUps/AllButtonsRandomAnim.h"
#include "gameplay/PowerUps/BombButton.h"
#include "gameplay/PowerUps/BombPreviewManager.h"
#include "gameplay/PowerUps/ButtonsAnimator.h"
#include "gameplay/PowerUps/CrossButton.h"
#include "gameplay/PowerUps/CrossPreviewManager.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/PowerUps/PlusTimeButton.h"
#include "gameplay/PowerUps/RandomHintButton.h"
#include "gameplay/Preview/PreviewManager.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/Timer/TimerUI.h"
#include "gameplay/TopPanels/TopPanels.h"
#include "gameplay/WordList/HintsManager.h"
#include "gameplay/WordList/HintsManager_NewLayout.h"
#include "gameplay/WordList/HintsManager_Phrase.h"
#include "gameplay/WordList/HintsManager_ScaleLayout.h"
#include "gameplay/WordList/UIColumn.h"
#include "gameplay/WordList/UIWord.h"
#include "platform/desktop/NoticeViews.h"
#include "progression/CurrencySystem/CurrencyInitializer.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "progression/Experience/ExpSystemInitializer.h"
#include "progression/Experience/ExtraExpMarker.h"
#include "progression/Experience/RankInfoPopUp.h"
#include "progression/Experience/UIProgressionSystem.h"
#include "progression/Quests/QuestTable_BBDD.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Roulette/DeactivateRouletteButtonsWithAnim.h"
#include "progression/Roulette/Roulette.h"
#include "progression/Roulette/RouletteLootManager.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "progression/Sales/HintDiscountDisplay.h"
#include "progression/Sales/HintShop.h"
#include "progression/Sales/SaleNotification.h"
#include "progression/Sales/StarterKitChecker.h"
#include "progression/Tournaments/ContestPanelContainer.h"
#include "progression/Tournaments/EndTournamentPopUp.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "progression/Tournaments/TournamentUIManager.h"
#include "puzzle/Board/GridManager.h"
#include "puzzle/Board/GridScale.h"
#include "puzzle/Difficulty/AlgDiffInitialize.h"
#include "puzzle/Difficulty/AlgDiffLegacy_Initializer.h"
#include "puzzle/ScriptableBBDD/BBDDInitializer.h"
#include "puzzle/WordSearch/WordSearchInitializer.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/DownloadImage/DownloadImageManagerInitializer.h"
#include "screens/ImageDictionary/ImageDictionaryInitializer.h"
#include "screens/Menu/InGameUIController.h"
#include "screens/Menu/MenuController.h"
#include "screens/Multiplayer/ScoresUI.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "screens/Particles/ParticleManager.h"
#include "screens/Particles/ParticleSystemInitializer.h"
#include "screens/Pause/PauseManager.h"
#include "screens/Pause/PausePanel.h"
#include "screens/Settings/LangSlate.h"
#include "screens/Settings/SettingsPanelController.h"
#include "screens/SoundCues/SoundPlayer.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "screens/SoundFrameWork/SoundSystemInitializer.h"
#include "screens/Tutorial/Tutorial.h"
#include "screens/Tutorial/TutorialComponentBlock.h"
#include "screens/Tutorial/TutorialComponent_Arrow.h"
#include "screens/Tutorial/TutorialComponent_FinishButton.h"
#include "screens/Tutorial/TutorialComponent_Focus.h"
#include "screens/Tutorial/TutorialComponent_Label.h"
#include "screens/Tutorial/TutorialComponent_RCMask.h"
#include "screens/Widgets/HiddenButton.h"
#include "screens/Widgets/MainMenu_v14ButtonSwapper.h"
#include "screens/Widgets/UICapsuleScalerMover.h"
#include "screens/Widgets/calTOButton.h"
#include "services/Analytics/AnalyticsInitialize.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/Cookies/Cookies.h"
#include "services/DevTools/ChangeThreadEditor.h"
#include "services/DevTools/CustomDefineController.h"
#include "services/DevTools/DebugConsoleExtraReport.h"
#include "services/DevTools/DebugConsoleInitialize.h"
#include "services/DevTools/DebugPanel.h"
#include "services/DevTools/HomeDebugPanel.h"
#include "services/DevTools/Test_DailyGiftWG.h"
#include "services/DevTools/TouchManager_tester.h"
#include "services/DevTools/UIProgSystem_TestScene.h"
#include "services/DevTools/ZelkorTest.h"
#include "services/DevTools/fps.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/Gate/ServiceSettings.h"
#include "services/Linker/LinkerInitialize.h"
#include "services/NewVersion/NewVerPopUpInitalizer.h"
#include "services/NewVersion/NewVersion_PopUp.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "services/RemoteConfig/RemoteConfigSettings.h"
#include "services/Version/VersionCode.h"
#include "ui/BackgroundCanvas/BG_Controller.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasInitializer.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/Buttons/TButton.h"
#include "ui/Buttons/TButton_Extended.h"
#include "ui/Buttons/TButton_Extended_instanceNuller.h"
#include "ui/Buttons/TButton_ImgColorHelper.h"
#include "ui/Effects/ContentSizeSpecial.h"
#include "ui/Effects/UIGradient.h"
#include "ui/Effects/UIGradient_Anim.h"
#include "ui/Effects/UIRayCastReciever.h"
#include "ui/Fades/FadeCanvas.h"
#include "ui/Fades/Game_FakeFGManager.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/LocUnderline.h"
#include "ui/Localization/LocalizationImageSwitcher.h"
#include "ui/Localization/LocalizationInitializer.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Localization/LocalizationText.h"
#include "ui/Localization/LocalizationText_Hyperlink.h"
#include "ui/Localization/LocalizationText_TMP.h"
#include "ui/Localization/Underline.h"
#include "ui/Logo/TitleLogo.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/FullPanel.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpInitializer.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/PopUps/PopUpReward_Slate.h"
#include "ui/ScrollView/ScrollRectEnsureVisible.h"
#include "ui/ScrollView/ScrollingTextManager.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeInitializer.h"
#include "ui/Themes/ThemeSwitchers.h"
#include "ui/Toasts/ToastInitializer.h"
#include "ui/Toasts/ToastObject.h"

namespace app {
namespace {

using namespace game;

// The fold over the comma operator makes one call per class, strictly from left to right:
// Attach<A, B>() runs A::AttachToInitialization() and then B::AttachToInitialization(). The
// classes need no common base, only a static function of that name that can be called without
// arguments. A result is dropped, and an exception keeps the later classes from being attached.
// Nothing filters repeats, so a class named twice has its hook run twice.
template <class... Modules>
void Attach() {
  (Modules::AttachToInitialization(), ...);
}

}  // namespace

// The Game constructor loads a ScriptableBBDD right after this returns, and the first scene later,
// so the list has to be complete by the end of this function. A class left out still compiles,
// because nothing here compares the list with the included headers. The engine's own classes are
// not listed. The three platform views need their namespace spelled out, since the using directive
// above covers only `game`.
void RegisterTypes() {
  using engine::Types;
  // platform
  Types::Register<platform::ToastView, platform::DialogView, platform::ReviewView>();

  // core
  Types::Register<ZelkorController, ZelkorControllerSettings, DoOnEnable>();
  // This settings class is all that core/Saves adds to the two lists: it has no module to attach.
  Types::Register<CipherSettings>();
  // TimeSystemSettings is registered here, while TimeSystemInitialize is attached in the first
  // call of AttachModules. A subsystem that has both kinds of class needs an entry in each
  // function.
  Types::Register<TimeSystemSettings, TimeSystemFailInitPopUp, TickController>();
  // SafeAreaHelper is the only one of these five with a header of its own name above; the others
  // are declared under other file names. Search for the class, not for a file called after it,
  // before adding an include.
  Types::Register<ResolutionChecker, SafeAreaHelper, CanvasChecker, CanvasRescaler,
                  CanvasScalerShrinkExpand>();

  // services
  Types::Register<AuthSettings, FirebaseCloudMessagingSettings, FirebaseDBSettings>();
  // VersionCodeSettings stands apart from VersionCode, which is registered three calls further
  // down.
  Types::Register<LinkerSettings, RemoteConfigSettings, VersionCodeSettings>();
  Types::Register<Cookies>();
  Types::Register<AnalyticsSettings>();
  Types::Register<VersionCode, NewVersion_PopUp>();
  // services: the developers' tools, which no shipped scene places
  Types::Register<DebugPanel, DebugConsoleExtraReport, fps, HomeDebugPanel, Test_DailyGiftWG,
                  TouchManager_tester, UIProgSystem_TestScene, ChangeThreadEditor,
                  CustomDefineTester>();

  // puzzle
  Types::Register<ScriptableBBDD, DicTable_BBDD, PhrasesTable_BBDD, ParamTable_BBDD>();
  Types::Register<WordSearch_Config>();
  Types::Register<GridManager, GridScale>();

  // ui
  Types::Register<Template_Animation_UIPanel, TButton>();
  // Variants are entered by name: Template_Animation_UIPanel in the call above does not stand in
  // for Template_Animation_UIPanel_Instant, nor TButton for TButton_Extended below. A new variant
  // needs an entry of its own as well.
  Types::Register<Template_Animation_UIPanel_Instant, TemapleAnimationBehaviour>();
  Types::Register<TButton_Extended, TButton_Extended_instanceNuller, TButton_ImgColorHelper>();
  Types::Register<UIGradient, UIGradient_Anim, UIRayCastReciever, ContentSizeSpecial>();
  Types::Register<LocalizationText, LoadCSVLoader>();
  // LocalizationInit is registered as a type; LocalizationInitializer, close to it in name, is the
  // class that AttachModules attaches. Swapping the two names would put the wrong class in each
  // list.
  Types::Register<LocalizationPrefs, LocalizationInit, LocalizationText_TMP,
                  LocalizationImageSwitcher>();
  Types::Register<Underline, LocUnderline, LocalizationText_Hyperlink, TitleLogo>();
  // These are the general pop-ups. One that belongs to a feature is registered with that feature,
  // such as TimeSystemFailInitPopUp under core and RoulettePopUp under progression.
  Types::Register<PopUp, PopUpSettings, AdvancedPopUpSettings, PopUpObject, PopUpObject_Rate,
                  PopUp_Rate_YesTextChanger, OpenCustomPopUp, FullPanel>();
  Types::Register<ToastSettings, ToastObject, ScrollRectEnsureVisible, ScrollingText,
                  ScrollingTextManager>();
  Types::Register<ThemeDic, ThemeItem, ThemeColorSwitcher, ThemeImageSwitcher,
                  ThemeGradientColorSwitcher, ThemeTMPSwitcher>();
  Types::Register<BackgroundCanvasSettings, BackgroundCanvasManager, BackgroundCanvas,
                  BackgroundSwitcher, BG_Controller>();
  Types::Register<FadeCanvas, FakeFadeCanvas, FakeFadeCanvas_RenderText, FadePopUp, FakeFadePopUp,
                  GraphicDisabler, Game_FakeFGManager, FakeFGCanvas>();

  // screens
  Types::Register<SoundSystem, SoundStore, SoundSource, MusicSource>();
  Types::Register<SoundSettings, SoundStoreSettings>();
  Types::Register<ImageDictionary>();
  Types::Register<DownloadImageManager>();
  Types::Register<SearchScreenUI>();
  Types::Register<ParticleManagerSettings, ParticleManager, ParticlePool, TemplateParticle,
                  BeeParticleSize>();
  // SoundPlayer comes from screens/SoundCues, not from the SoundFrameWork folder, and is therefore
  // not in the sound calls above.
  Types::Register<SoundPlayer, MenuController, SettingsPanelController, PauseManager, PausePanel>();
  Types::Register<InGameUIController, LangSlate>();
  Types::Register<HiddenButton, UICapsuleScalerMover, calTOButton, MainMenu_v14ButtonSwapper>();
  Types::Register<ScoresUI>();
  // The tutorial has no module in AttachModules, so this call is all that ties it into start-up
  // here. A new tutorial component belongs in this list.
  Types::Register<Tutorial, TutorialComponent_Label, TutorialComponentBlock,
                  TutorialComponent_Arrow, TutorialComponent_Focus, TutorialComponent_Focus_Soft,
                  TutorialComponent_FinishButton, TutorialComponent_RCMask>();

  // progression
  Types::Register<QuestTable_BBDD>();
  // PopUpReward_Slate is declared under ui/PopUps but registered here, beside the chest pop-up.
  // The headings do not follow the folders strictly, so search the whole function before adding a
  // class that seems to be absent.
  Types::Register<ChestPopUp, RewardPanel, PopUpReward_Slate>();
  Types::Register<RouletteLootManager, Roulette, RouletteSlate, RouletteSlate_Text,
                  RoulettePoolSpawner, RoulettePopUp, DeactivateRouletteButtonsWithAnim>();
  // Eight classes are named here, yet only two headers are included from
  // progression/CurrencySystem, so a new currency view does not necessarily need a new include,
  // but it does need its name in this list.
  Types::Register<CurrencySettings, CurrencyManager, CurrencyUI, CurrencyUI_ManagedOverflow,
                  CurrencyUI_SeparateNumbers, CurrencyUI_MM, CurrencyUI_TM,
                  CurrencyUI_ImageChanger>();
  Types::Register<SaleNotification, StarterKitChecker, HintShop, HintDiscountDisplay>();
  Types::Register<UIProgressionSystem_Bars, UIProgressionSystem_Dots, RankInfoPopUp>();
  Types::Register<ExtraExpMarker, DoubleExpMarkerManager>();
  Types::Register<TournamentUIManager, ContestPanelContainer, EndTournamentPopUp,
                  LeaderboardPanel>();

  // gameplay: the word list, the hidden words and the end pop-ups
  Types::Register<UIWord, UIColumn, HintsManager, HintsManager_NewLayout, HintsManager_ScaleLayout,
                  HintsManager_Phrase>();
  Types::Register<HiddenPanel, HiddenPanel_Scale>();
  Types::Register<WinPopUp, NewPopUpWin_AutoContinue, LosePopUp>();

  // gameplay: the board
  Types::Register<Letter, LetterAnimator, LineRendererTweener, LineRendererPool, PreviewManager>();

  // daily
  Types::Register<DailyGiftSettings, DailyGiftManager, DailyGiftPanelUI, DailyGiftSlate,
                  DailyReward_Slate, DailyGiftUI>();

  // GameFlow
  Types::Register<GameBehaviour, LoadingScreenManager>();
  // OpenRadaLink is declared under GameFlow/RadaLink but stands here next to OpenPhraseGame, not
  // in the RadaLink calls that follow.
  Types::Register<CustomGamePanelManager, CustomGamePanelManager_PopUp, CustomGamePopUpButton,
                  OpenPhraseGame, OpenRadaLink>();
  Types::Register<RadaLinkPopUp, RadaLinkWordSlate, RadaLinkRedirects>();
  Types::Register<RadaLinkSceneReady>();
  // ZelkorSplashVideoPlay is entered itself; its base, ZelkorSplashAnimation, is not in the list.
  // It holds a handle to a ZelkorSplashLoadingTextAnim, which this same call registers. Its other
  // handles, to the camera, the video player and the raw image, are to engine classes, which this
  // function leaves out.
  Types::Register<ZelkorSplashVideoPlay, ZelkorSplashMoreGames, ZelkorSplashLoadingTextAnim,
                  Canvas_Template>();
  // Multiplayer is spread over several blocks: SearchScreenUI and ScoresUI are registered under
  // screens above, and MultiplayerChoser with the top panels below. A change to the match screens
  // may have to touch all three.
  Types::Register<MatchUI, NewEndMatchPopUp, StageWinPopUp, MatchCompletedPopUp, TopPanelUIMatch,
                  RematchPanel, ReclaimMatchesUI>();
  Types::Register<ZelkorMultiplayerPopUp>();

  // daily
  Types::Register<NotificationSettings, RateCheckModulesSettings>();
  Types::Register<InAppNotificationSystem, NotificationUI>();

  // gameplay: the level's spine
  Types::Register<GameController, GamePlayManager, GameBee_Disabler, TimerManager, TimerUI>();
  Types::Register<GameplayTopPanel, CustomGameTopPanel, PhraseGameTopPanel, RadaLinkTopPanel,
                  MultiplayerChoser>();

  // gameplay: the power-ups
  Types::Register<DragDropGrid, RandomHintButton, PlusTimeButton, BombButton, BombPreviewManager,
                  CrossButton, CrossPreviewManager, AllButtonsRandomAnim, ButtonsAnimator>();

  // daily
  Types::Register<TouchManager>();
  // daily: the calendar screen
  Types::Register<ChallengeCalendarController, CalendarPanel, WeekPanel, DayButton>();
  Types::Register<CalendarStaticPanel, CalendarYearStaticPanel, CalendarCopaStaticPanel,
                  CopaPanel>();
  Types::Register<CalendarTopPanel, CalendarReady, ChallengeColorSwitcher, ChallengeSwitcher>();

  // Ads
  Types::Register<AdManager, AdTesterMenuButton>();
  // The four suffixed settings classes each have a counterpart by name among the attached ad
  // modules, such as AdSettings_Banner and BannerModule. An ad kind with both a settings class and
  // a module has to be entered here and in AttachModules.
  Types::Register<AdSettings, AdSettings_AppOpen, AdSettings_Banner, AdSettings_Interstitial,
                  AdSettings_Rewarded, AdModulesSettings>();
  // One settings class is registered for the Amazon extras, against the four modules that
  // AttachModules attaches for them.
  Types::Register<AdSettings_AmazonExtras>();
  // Ads: the screens of the game that belong to ads
  Types::Register<AppMaximizedPausePanel, BannerSpace_Changer, CurrencyAdsPopUp>();
  Types::Register<ZelkorCMP_PopUp, CMP_PopUp_Button, OpenLinkForGDPR>();
}

// The hooks run in the order of the calls and, within a call, of the names. Splitting a call or
// joining two neighbours leaves that order alone; moving a name changes it. The constructor calls
// this once, after the word database has loaded. A second call would run the hooks again, as
// nothing here remembers the first. The order is that of attaching, and says nothing by itself
// about when a module starts its work.
void AttachModules() {
  // core
  Attach<BasicToolsInitializer, BasicScenesInitializer, TimeSystemInitialize>();
  // The call above runs three hooks, so this one is the fourth, right after that of
  // TimeSystemInitialize.
  Attach<ResolutionCheckerInitializer>();

  // services
  Attach<Firebase_TemplateInitializer, AuthInitializer, FirebaseCloudMessagingInitializer,
         FirebaseDBInitializer, CrashlyticsInitializer>();
  // The five modules of the call above, with Firebase_TemplateInitializer at their head, have been
  // attached by the time these two hooks run.
  Attach<RemoteConfigInitializer, LinkerInitialize>();
  // This initializer is declared inside DynamicLinksZelkor, so the using directive for `game` does
  // not reach it without the qualifier.
  Attach<DynamicLinksZelkor::DynamicLinksZelkorInitializer>();
  Attach<AnalyticsInitialize, AnalyticsSessionInitialize>();
  Attach<NewVerPopUpInitalizer>();
  // The test module claims no entry: "Zelkor Test" is ready as soon as the loader starts.
  Attach<DebugConsoleInitialize, ZelkorTest>();

  // puzzle
  Attach<BBDDInitializer, WordSearchInitializer>();
  // Both difficulty initializers are attached at each start, the legacy one second; nothing here
  // chooses between them.
  Attach<AlgDiffInitialize, AlgDiffLegacy_Initializer>();

  // ui
  Attach<LocalizationInitializer>();
  Attach<ThemeInitializer, BackgroundCanvasInitializer>();
  Attach<PopUpInitializer, ToastInitializer>();

  // screens
  Attach<SoundSystemInitializer, ImageDictionaryInitializer>();
  Attach<DownloadImageManagerInitializer>();
  Attach<ParticleSystemInitializer>();

  // progression
  Attach<ExpSystemInitializer>();

  // progression
  Attach<RouletteInitializer>();
  Attach<CurrencyInitializer>();

  // GameFlow
  Attach<GameFlowInitializer_ProfileLoad, GameFlowInitializer_StartGame>();
  // The splash is the default first scene, yet its module may stand this late in the list: the
  // constructor asks for that scene only after this function has returned, when the remaining
  // hooks have run too.
  Attach<ZelkorSplashInitializer>();
  Attach<CustomGameInitializer, PhraseGameInitializer>();
  Attach<ZelkorMultiplayerInitializer>();

  // daily
  Attach<DailyChallengeInitalize, ShareInitializer>();
  Attach<NotificationInitializer, RateCheckInitializer>();
  // Called directly, which has the same effect as Attach<InAppRateModule>(). Its place still
  // counts: the hook runs after that of RateCheckInitializer and before that of
  // DailyGiftInitialize.
  InAppRateModule::AttachToInitialization();
  Attach<DailyGiftInitialize>();

  // Ads
  Attach<AdInitializer, AdMaxInitializer>();
  // Ads: the ad modules, which join the ad module list rather than the catalogue
  Attach<InterstitialModule, RewardedsModule, AppOpenModule, BannerModule>();
  Attach<AdsCheckModule, PreloadAdsModule, InitialDynamicAdModule>();
  Attach<AmazonExtrasModule, AmazonExtrasBannerModule, AmazonExtrasInterstitialModule,
         AmazonExtrasRewardedModule>();
  Attach<AppMaximizedInitializer>();
  // This is the last hook to run. A module that has to be attached after all the others belongs
  // below this line.
  Attach<CMPInitializer>();
}

}  // namespace app
