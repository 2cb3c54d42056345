// The committed translations cover every German text of the program: lupdate run over the
// sources finds no text that a .ts file lacks, and every translation is finished and keeps the
// placeholders of its source.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "support/tempdir.h"

namespace {

// Finished comes from the type attribute alone, so an entry can be finished and still have an
// empty text; the coverage test therefore asks for both.
struct Message {
  QString Translation;
  bool Finished = false;
};

// The messages of a .ts file by source text; the same text in several contexts is one text,
// as the program looks texts up.
std::map<QString, Message> ReadTs(const QString& file) {
  std::map<QString, Message> messages;
  QFile f(file);
  // A file that cannot be opened gives an empty map, not an error; the coverage test then fails on
  // its size check or reports each source as untranslated.
  if (!f.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&f);
  QString source;
  while (!xml.atEnd()) {
    // False comes at a closing tag too, so it only means read on. The loop ends through atEnd,
    // which is also true after a parse error.
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == u"source") {
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == u"translation") {
      // The attributes must be read before readElementText, which moves the reader on to the
      // closing tag.
      const QString type = xml.attributes().value(QStringLiteral("type")).toString();
      Message m;
      // A finished entry carries no type attribute; unfinished, vanished and obsolete ones do.
      m.Finished = type.isEmpty();
      m.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      // The key is the source element read just before. When a text occurs in several contexts,
      // the last entry read replaces the earlier ones.
      if (type != u"vanished" && type != u"obsolete") messages[source] = m;
    }
  }
  return messages;
}

// A set, so order and repetition do not count: a translation may turn "%1 vor %2" round, but may
// not drop or add a number.
std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

QStringList CommittedTs() {
  QStringList files;
  for (const QFileInfo& fi :
       QDir(QStringLiteral(VELU_TRANSLATIONS_DIR))
           .entryInfoList({QStringLiteral("velu-mtk_*.ts")}, QDir::Files, QDir::Name))
    files << fi.absoluteFilePath();
  return files;
}

}  // namespace

TEST(Translations, EveryTextOfTheSourcesIsTranslated) {
  if (!QFileInfo(QStringLiteral(VELU_LUPDATE)).isExecutable())
    GTEST_SKIP() << "lupdate (qt6-l10n-tools) is not installed";
  velu::test::TempDir dir;
  const QString fresh = QString::fromStdString(dir.File("fresh.ts"));
  QProcess lupdate;
  // The same options as tools/update_translations.sh.
  lupdate.start(
      QStringLiteral(VELU_LUPDATE),
      {QStringLiteral("-silent"), QStringLiteral("-tr-function-alias"),
       QStringLiteral("tr+=Tr,QT_TR_NOOP+=VELU_TR_NOOP"), QStringLiteral("-locations"),
       QStringLiteral("none"), QStringLiteral(VELU_SOURCE_DIR), QStringLiteral("-ts"), fresh});
  // Also false when the process could not be started, so the exit code below is read only after a
  // real run.
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const std::map<QString, Message> sources = ReadTs(fresh);
  // Guards against a run that succeeds but finds next to nothing: with an empty map the loop over
  // the sources would pass without checking a text.
  ASSERT_GT(sources.size(), 100u);
  const QStringList committed = CommittedTs();
  ASSERT_FALSE(committed.isEmpty());
  for (const QString& ts : committed) {
    SCOPED_TRACE(ts.toStdString());
    const std::map<QString, Message> messages = ReadTs(ts);
    for (const auto& [source, m] : sources) {
      const auto it = messages.find(source);
      EXPECT_TRUE(it != messages.end() && it->second.Finished && !it->second.Translation.isEmpty())
          << "not translated (run tools/update_translations.sh and translate): "
          << source.toStdString();
    }
    // The opposite direction: an entry whose text has left the sources fails here. ReadTs has
    // already dropped those marked vanished or obsolete.
    for (const auto& [source, m] : messages) {
      EXPECT_TRUE(sources.count(source))
          << "no longer in the sources (run tools/update_translations.sh): "
          << source.toStdString();
      EXPECT_EQ(Placeholders(source), Placeholders(m.Translation)) << source.toStdString();
    }
  }
}

TEST(Translations, LreleaseFindsNothingUnfinished) {
  if (!QFileInfo(QStringLiteral(VELU_LRELEASE)).isExecutable())
    GTEST_SKIP() << "lrelease (qt6-l10n-tools) is not installed";
  velu::test::TempDir dir;
  for (const QString& ts : CommittedTs()) {
    SCOPED_TRACE(ts.toStdString());
    QProcess lrelease;
    lrelease.start(QStringLiteral(VELU_LRELEASE),
                   {ts, QStringLiteral("-qm"), QString::fromStdString(dir.File("out.qm"))});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    ASSERT_EQ(lrelease.exitCode(), 0);
    const QString report = QString::fromUtf8(lrelease.readAllStandardOutput());
    // The leading space matters: without it "10 unfinished" would match as well.
    EXPECT_TRUE(report.contains(QStringLiteral(" 0 unfinished"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("untranslated"))) << report.toStdString();
  }
}
