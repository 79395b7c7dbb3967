/*
 * Stands in for a file's settings rows while none is open: reads hand back the caller's default,
 * or nothing for memos, and writes throw, so that a value is not lost unnoticed.
 */
#include "shell/tournament_file_service.h"

namespace orvane {

namespace {

class TNoFileSettings : public TFileSettings {
public:
    bool GetBool(const QString&, bool defaultValue) override { return defaultValue; }
    int GetInt(const QString&, int defaultValue) override { return defaultValue; }
    QString GetString(const QString&, const QString& defaultValue) override { return defaultValue; }
    double GetFloat(const QString&, double defaultValue) override { return defaultValue; }
    QStringList GetMemo(const QString&) override { return {}; }
    QString GetMemoFirstLine(const QString&) override { return {}; }
    void SetBool(const QString&, bool) override { Refuse(); }
    void SetInt(const QString&, int) override { Refuse(); }
    void SetString(const QString&, const QString&) override { Refuse(); }
    void SetFloat(const QString&, double) override { Refuse(); }
    void SetMemo(const QString&, const QStringList&) override { Refuse(); }
    void SetMemoText(const QString&, const QString&) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw ETournamentFileError("No tournament file is open."); }
};

}  // namespace

TFileSettings& NoFileSettings() {
    // One object, built on the first call, serves all callers. It holds no values, so nothing
    // carries over from one caller to the next.
    static TNoFileSettings settings;
    return settings;
}

}  // namespace orvane
