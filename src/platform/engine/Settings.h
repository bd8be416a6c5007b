// Persistent key-value settings. Values are strings, integers or floats stored under string
// keys in one JSON file. Every write replaces the file atomically (temporary file, fsync,
// rename), so a crash in the middle of a write leaves either the old or the new file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::engine {

/// @brief The engine's persistent key-value settings.
class Settings {
  public:
    /// @brief The largest settings file read, and written: a write that would make the file
    /// larger fails (the values stay in memory), so what was written can be read back.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} * 1024 * 1024;
    /// @brief The deepest nesting of arrays and objects read (the values are flat; the top
    /// object is level 1). A file nested deeper counts as corrupt.
    static constexpr int kMaxDepth = 16;

    /// @brief Uses the file at `path` (created on the first write) and loads it; a file that
    /// cannot be read (not a regular file, larger than kMaxFileBytes) or is corrupt (not a JSON
    /// object, nested deeper than kMaxDepth) is logged and read as empty. Empty path: memory
    /// only (the default).
    static void SetPath(const std::string& path);
    static const std::string& path();

    /// @brief The string under `key`, or `fallback` when absent or not a string.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    /// @brief The integer under `key`, or `fallback` when absent or not an integer.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// @brief The float under `key`, or `fallback` when absent or not a number.
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// @brief Writes the file now (each write already does; kept for callers that ask).
    /// False when the file cannot be written.
    static bool Save();

  private:
    friend class Engine;
    static void Reset();
};

}  // namespace vantrel::engine
