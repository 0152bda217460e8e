// The names of the game installation's files and folders that the starters
// work with, each spelled here once.
#pragma once

// In the game's System folder, beside the starters.
inline constexpr char kGameDescriptor[] = "ValdunGame.ini";  // always the list's first row
inline constexpr char kGameSettingsName[] = "Valdun.ini";
inline constexpr char kAddonSettingsName[] = "Corvel.ini";
inline constexpr char kRunJournalName[] = "ValdunStarter.run";
inline constexpr char kInstallationLockName[] = "ValdunStarter.lock";
inline constexpr char kFirstGenerationGame[] = "ValdunMod.exe";
inline constexpr char kSecondGenerationGame[] = "Valdun2.exe";  // absent: the first generation
inline constexpr char kFirstGenerationEditor[] = "Terrax.exe";
inline constexpr char kSecondGenerationEditor[] = "Terrax2.exe";

// In the game folder.
inline constexpr char kDataFolder[] = "Data\\";
inline constexpr char kParkFolder[] = "modarko";  // in Data, where archives rest between runs
inline constexpr char kArchivePattern[] = "*.mod";
inline constexpr char kLiveDumpName[] = "ARKOS.DMP";
// Each base's saved dump: prefix, the base's name, extension.
inline constexpr char kSavedDumpPrefix[] = "arkos_";
inline constexpr char kSavedDumpExtension[] = ".dmp";
