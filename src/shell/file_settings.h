// The open tournament file's settings rows as the windows read and write them: flags, whole numbers,
// texts, floats and multi-line memos by name, each reader with the default for a missing row. The
// file service hands them out while a file is open; the windows never reach the database for them.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class TFileSettings {
public:
    virtual ~TFileSettings() = default;
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
    virtual double GetFloat(const QString& name, double defaultValue) = 0;
    virtual QStringList GetMemo(const QString& name) = 0;
    virtual QString GetMemoFirstLine(const QString& name) = 0;

    virtual void SetBool(const QString& name, bool value) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetString(const QString& name, const QString& value) = 0;
    virtual void SetFloat(const QString& name, double value) = 0;
    virtual void SetMemo(const QString& name, const QStringList& lines) = 0;
    // The text's lines as a memo (CR LF, a lone CR and a lone LF each end a line).
    virtual void SetMemoText(const QString& name, const QString& text) = 0;
};

// The page settings a draw view's sheet was printed with last.
struct TSheetPrintSettings {
    int Zoom = 100;
    bool FitToPage = false;
    bool Center = false;
    int Orientation = 0;
};

} // namespace orvane
