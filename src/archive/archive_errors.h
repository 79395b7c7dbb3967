// Exceptions of the archive library: stream, archive, compressor and zlib failures, and the silent
// abort a cancelled operation raises.
#pragma once

#include <QString>
#include <stdexcept>

namespace orvane {

// The plain error of the family; the specific classes below derive from it.
class EArchiveLibraryError : public std::runtime_error {
public:
    explicit EArchiveLibraryError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

class EStreamError : public EArchiveLibraryError {
public:
    using EArchiveLibraryError::EArchiveLibraryError;
};

// A file that cannot be opened or created.
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EArchiveError : public EArchiveLibraryError {
public:
    using EArchiveLibraryError::EArchiveLibraryError;
};

class ECompressorError : public EArchiveLibraryError {
public:
    using EArchiveLibraryError::EArchiveLibraryError;
};

class ECompressorHeaderError : public ECompressorError {
public:
    using ECompressorError::ECompressorError;
};

class EZCompressionError : public EArchiveLibraryError {
public:
    using EArchiveLibraryError::EArchiveLibraryError;
};

class ElzhException : public EArchiveLibraryError {
public:
    using EArchiveLibraryError::EArchiveLibraryError;
};

// A compressor asked for an operation it does not offer.
class EAbstractError : public EArchiveLibraryError {
public:
    EAbstractError() : EArchiveLibraryError(QStringLiteral("Abstract Error")) {}
};

// Raised when the user cancels an operation; callers catch it without showing a message.
class EAbort : public EArchiveLibraryError {
public:
    EAbort() : EArchiveLibraryError(QStringLiteral("Operation aborted")) {}
};

}  // namespace orvane
