#pragma once

#include <QObject>
#include <QString>

// The five parts of a version text "major.minor.release.build".
struct TVersieDelen {
    QString Version;
    QString MajorVersion;
    QString MinorVersion;
    QString Release;
    QString Build;
};

// Splits a version text at its points. Each of major, minor and release takes the text before
// the next point, or all that is left when there is no point; the build is what then remains
// (so "1.6.0.11.2" gives build "11.2"). Parts with nothing left for them are empty: "1.6"
// gives "1", "6", "", "".
[[nodiscard]] TVersieDelen SplitsVersieTekst(const QString& tekst);

// Tells the program its own version. Every read of a property reads the version information
// again, refreshes the five values that all instances share, and returns its own one.
class TVersieInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(QString MajorVersion READ MajorVersion)
    Q_PROPERTY(QString MinorVersion READ MinorVersion)
    Q_PROPERTY(QString Release READ Release)
    Q_PROPERTY(QString Build READ Build)

public:
    explicit TVersieInfo(QObject* parent = nullptr);

    [[nodiscard]] QString Version() const;
    [[nodiscard]] QString MajorVersion() const;
    [[nodiscard]] QString MinorVersion() const;
    [[nodiscard]] QString Release() const;
    [[nodiscard]] QString Build() const;
};
