// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound never holds up the game: the cue files are read strictly, the sound thread hands the
// newest cue to the output and survives a server that is missing, killed or stuck (played by a
// scripted output), and the real module loads late and stays silent without a server.
#include "TestFiles.h"

#include "platform/LoadedSoundPlayer.h"
#include "platform/SoundThread.h"
#include "platform/WavReader.h"
#include "platform/doubles/AudioOutputDoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// The warning the sound layer logs when no server answers. Tests expect it once through
// QTest::ignoreMessage and fail on any other warning, so the text has to match exactly.
const QString noServerLine =
    u"No sound server answers: the game stays silent until one is there."_s;

// Writes value little-endian in the given number of bytes, lowest byte first, and drops any higher
// bits; le(0x1234, 2) gives the bytes 0x34 0x12.
QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i) & 0xff));
    return out;
}

// The size field counts the body only. An odd body gets one pad byte that the size does not count:
// body "abc" gives 4 + 4 + 3 + 1 = 12 bytes, with size 3.
QByteArray riffChunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + le(quint32(body.size()), 4) + body;
    if (body.size() % 2 != 0)
        out.append('\0');
    return out;
}

// Builds the 16-byte format body in the order tag, channels, rate, byte rate, block align, bits.
// Negative blockAlign or byteRate are derived so the header agrees with itself: 1 channel, 16
// bits, 44100 Hz gives block 2 and byte rate 88200. Tests pass explicit values to make a header
// disagree.
QByteArray fmtChunk(int tag, int channels, int rate, int bits, int blockAlign = -1,
                    int byteRate = -1)
{
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    if (byteRate < 0)
        byteRate = rate * blockAlign;
    return riffChunk("fmt ", le(quint32(tag), 2) + le(quint32(channels), 2) + le(quint32(rate), 4)
                                 + le(quint32(byteRate), 4) + le(quint32(blockAlign), 2)
                                 + le(quint32(bits), 2));
}

// The size field counts the 4-byte form type plus the chunks, so n bytes of chunks make a 12 + n
// byte file. The form argument lets a test write a form other than WAVE.
QByteArray riff(const QByteArray& chunks, const char* form = "WAVE")
{
    return "RIFF" + le(quint32(4 + chunks.size()), 4) + QByteArray(form, 4) + chunks;
}

// Smallest well-formed cue: a PCM format chunk (tag 1) whose block and byte rate are derived, then
// one data chunk.
QByteArray wav(const PcmFormat& format, const QByteArray& samples)
{
    return riff(fmtChunk(1, format.channels, format.rate, format.bits)
                + riffChunk("data", samples));
}

// Searches the process's memory map for the given text, so it matches any mapped path containing
// it. It gives false when /proc/self/maps cannot be opened.
bool mapped(const char* library)
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The 16-bit mono 44100 Hz format shared by cues "a" to "d" and the size tests.
const PcmFormat cd16{16, 1, 44100};

// A sound thread on a scripted server, with cues "a" to "d" (16-bit mono, two and a half chunks
// of their letter) and "e" (8-bit stereo) in its folder.
struct Rig {
    // The cue files are written before the thread starts. The factory copies the shared script
    // pointer, so every output the thread makes reports to the same script, and the script
    // outlives the Rig if the thread runs on after it. idleClose passes through unchanged; 0ms
    // makes the stream close as soon as a cue ends.
    explicit Rig(std::chrono::milliseconds idleClose = 10s)
    {
        for (char letter : {'a', 'b', 'c', 'd'})
            writeBytes(cuePath(letter), wav(cd16, samples(letter)));
        writeBytes(cuePath('e'), wav(PcmFormat{8, 2, 22050}, QByteArray(100, 'E')));
        sound = std::make_unique<SoundThread>(
            dir.path(), [s = server] { return std::make_unique<ScriptedAudioOutput>(s); },
            idleClose);
    }

    // Two and a half chunks of the uppercase letter, so the last chunk is only half full and must
    // be padded. 'a' gives bytes of 'A'.
    static QByteArray samples(char letter)
    {
        return QByteArray(qsizetype(chunkBytes(cd16) * 5 / 2), char(letter - 'a' + 'A'));
    }
    // A play request names the bare letter, and this is the file it is expected to find.
    QString cuePath(char letter) const
    {
        return dir.filePath(QString(QLatin1Char(letter)) + u".WAV"_s);
    }
    // A false result after 10 seconds is treated as a hang.
    bool idle() const { return sound->waitUntilIdle(10s); }

    // Declared before sound so the folder and script exist when the thread is made, and are
    // destroyed only after it.
    QTemporaryDir dir;
    std::shared_ptr<AudioServerScript> server = std::make_shared<AudioServerScript>();
    std::unique_ptr<SoundThread> sound;
};

// A socket that takes connections but never answers, as a stopped sound server does.
class SilentServer {
public:
    // Binds and listens with a backlog of 8 but never accepts. Clients are queued by the kernel
    // and wait for an answer that never comes. listening_ stays false if any step fails, for
    // example when the path already exists. qstrncpy cuts a long path to fit sun_path and keeps
    // the terminator.
    explicit SilentServer(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ =
            fd_ >= 0
            && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(fd_, 8) == 0;
    }
    // close() sets the descriptor to -1, so closing early and then destroying closes it only once.
    ~SilentServer() { close(); }
    // Not copyable, so two objects never close the same descriptor.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return listening_; }
    // Connections waiting to be taken are dropped with the socket.
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool listening_ = false;
};

} // namespace

// Each private slot runs as one test; a slot ending in _data supplies the rows for the slot of the
// same name.
class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wavFiles_data();
    void wavFiles();
    void specialAndLargeFiles_data();
    void specialAndLargeFiles();

    void cueReachesTheOutputWhole_data();
    void cueReachesTheOutputWhole();
    void newFormatOpensANewStream();
    void missingOrBrokenCueIsSilent();
    void newestCueWinsWhileTheServerIsStuck();
    void shutdownDoesNotWaitForAStuckServer();
    void soundComesBackWithTheServer();
    void preloadReadsAheadWithoutConnecting();
    void idleStreamIsClosed();

    void realModuleLoadsLateAndIsSilentWithoutServer();
    void realModuleNeverWaitsForAStuckServer();
    void missingModuleStaysSilent();
};

void TestSound::wavFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("format"); // bits/channels/rate; empty: refused

    // All accepted rows carry these eight bytes as samples, and wavFiles compares the read samples
    // against them.
    const QByteArray samples("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const QByteArray fmt16 = fmtChunk(1, 1, 44100, 16);
    const QByteArray data = riffChunk("data", samples);
    QTest::newRow("16-bit mono") << riff(fmt16 + data) << u"16/1/44100"_s;
    QTest::newRow("8-bit stereo, any rate")
        << riff(fmtChunk(1, 2, 8000, 8) + data) << u"8/2/8000"_s;
    // "abc" and "x" are odd, so each is followed by a pad byte the reader must skip to reach the
    // format and data chunks. The trailing LIST after data must not change the result.
    QTest::newRow("odd-sized chunks between")
        << riff(riffChunk("LIST", "abc") + fmt16 + riffChunk("fact", "x") + data
                + riffChunk("LIST", "tail"))
        << u"16/1/44100"_s;

    QTest::newRow("empty file") << QByteArray() << QString();
    // Only the four-byte id changes; the size field is kept.
    QTest::newRow("not RIFF") << "RIFX" + riff(fmt16 + data).mid(4) << QString();
    QTest::newRow("not WAVE") << riff(fmt16 + data, "AVI ") << QString();
    QTest::newRow("float samples") << riff(fmtChunk(3, 1, 44100, 32) + data) << QString();
    QTest::newRow("extensible header") << riff(fmtChunk(0xfffe, 1, 44100, 16) + data) << QString();
    // Six bytes are two whole 24-bit frames, so the refusal comes from the depth and not from a
    // partial frame. Likewise six bytes are one whole three-channel 16-bit frame in the next row.
    QTest::newRow("24-bit") << riff(fmtChunk(1, 1, 44100, 24) + riffChunk("data", samples.left(6)))
                            << QString();
    QTest::newRow("three channels")
        << riff(fmtChunk(1, 3, 44100, 16) + riffChunk("data", samples.left(6))) << QString();
    // The derived byte rate is then 0 as well, so only the rate itself is wrong.
    QTest::newRow("rate 0") << riff(fmtChunk(1, 1, 0, 16) + data) << QString();
    // Block 4 with a derived byte rate of 176400 is self-consistent, but it disagrees with 1
    // channel × 16 bits = 2.
    QTest::newRow("block size disagrees") << riff(fmtChunk(1, 1, 44100, 16, 4) + data) << QString();
    QTest::newRow("byte rate disagrees")
        << riff(fmtChunk(1, 1, 44100, 16, 2, 1000) + data) << QString();
    // Skips the 8-byte chunk header of fmt16 and keeps 14 of its 16 body bytes, dropping the bits
    // field.
    QTest::newRow("format header too short")
        << riff(riffChunk("fmt ", fmt16.mid(8, 14)) + data) << QString();
    // Both chunks are complete, so only their order makes this file wrong.
    QTest::newRow("samples before the format") << riff(data + fmt16) << QString();
    QTest::newRow("no samples") << riff(fmt16) << QString();
    QTest::newRow("empty samples") << riff(fmt16 + riffChunk("data", {})) << QString();
    // Seven bytes are three and a half 16-bit frames; riffChunk pads the file to an even size, but
    // the size field says 7.
    QTest::newRow("half a frame") << riff(fmt16 + riffChunk("data", samples.left(7))) << QString();
    // Drops the last sample byte while the RIFF and data size fields still claim the full length.
    QTest::newRow("truncated samples") << riff(fmt16 + data).chopped(1) << QString();
    QByteArray longer = riff(fmt16 + data);
    // The data chunk is last with an even 8-byte body and no pad, so its size field starts 12
    // bytes from the end: 4 bytes of size plus 8 of samples.
    longer.replace(longer.size() - 12, 4, le(100, 4)); // the data chunk claims 100 bytes
    QTest::newRow("data chunk longer than the file") << longer << QString();
    // Twenty bytes are the 12-byte RIFF header plus the format chunk's 8-byte header, with none of
    // its body.
    QTest::newRow("truncated header") << riff(fmt16 + data).left(20) << QString();
}

// The file is accepted exactly when the row names a format. The format is compared as
// bits/channels/rate, and the samples must be the data chunk body alone, without any pad.
void TestSound::wavFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cue.WAV"_s);
    writeBytes(path, file);

    const std::optional<PcmCue> cue = readWavFile(path);
    QCOMPARE(cue.has_value(), !format.isEmpty());
    if (cue) {
        QCOMPARE(
            u"%1/%2/%3"_s.arg(cue->format.bits).arg(cue->format.channels).arg(cue->format.rate),
            format);
        QCOMPARE(cue->samples, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    }
}

void TestSound::specialAndLargeFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("playable");
    // Opening a FIFO for reading blocks until a writer appears, so the reader must reject it
    // without opening it normally.
    QTest::newRow("FIFO (opening must not wait for a writer)") << u"fifo"_s << false;
    QTest::newRow("folder") << u"folder"_s << false;
    QTest::newRow("character device") << u"device"_s << false;
    QTest::newRow("a frame over the size limit") << u"over"_s << false;
    QTest::newRow("exactly the size limit") << u"limit"_s << true;
    QTest::newRow("link to a cue") << u"link"_s << true;
}

void TestSound::specialAndLargeFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, playable);
    QTemporaryDir dir;
    QString path = dir.filePath(u"pop.WAV"_s);
    // A valid header whose samples fill the file up to the given size.
    const auto cueOfSize = [](qint64 size) {
        const QByteArray head = wav(cd16, {});
        return wav(cd16, QByteArray(size - head.size(), '\0'));
    };
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(u"pop.WAV"_s));
    else if (kind == u"device")
        path = u"/dev/zero"_s;
    else if (kind == u"over")
        writeBytes(path, cueOfSize(maxWavFileBytes + 2));
    else if (kind == u"limit")
        writeBytes(path, cueOfSize(maxWavFileBytes));
    else if (kind == u"link") {
        writeBytes(dir.filePath(u"real.WAV"_s), cueOfSize(1000));
        // pop.WAV is a symbolic link to real.WAV and must be read through the link.
        QVERIFY(QFile::link(dir.filePath(u"real.WAV"_s), path));
    }
    QCOMPARE(readWavFile(path).has_value(), playable);
}

void TestSound::cueReachesTheOutputWhole_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<char>("silence");
    // One output chunk of 16-bit mono, in bytes. The padding checks below are measured in these
    // chunks.
    const int chunk16 = int(chunkBytes(cd16));
    QTest::newRow("bare name") << u"a"_s << u"open 16/1/44100"_s << Rig::samples('a') << chunk16
                               << '\0';
    QTest::newRow("full path") << u"%1/a.WAV"_s << u"open 16/1/44100"_s << Rig::samples('a')
                               << chunk16 << '\0';
    QTest::newRow("8-bit stereo") << u"e"_s << u"open 8/2/22050"_s << QByteArray(100, 'E')
                                  << int(chunkBytes(PcmFormat{8, 2, 22050})) << '\x80';
}

void TestSound::cueReachesTheOutputWhole()
{
    QFETCH(QString, request);
    QFETCH(QString, opened);
    QFETCH(QByteArray, samples);
    QFETCH(int, chunk);
    QFETCH(char, silence);
    Rig rig;
    // The full-path row carries %1, which is replaced by the Rig's folder to give an absolute
    // path.
    if (request.contains(u'%'))
        request = request.arg(rig.dir.path());
    // The log entry expected for a cue is its first sample byte as a one-letter string, such as
    // "A" for cue "a".
    const QString letter = QString(QLatin1Char(samples.at(0)));

    rig.sound->play(request);
    QVERIFY(rig.idle());
    QCOMPARE(rig.server->log(), (QStringList{opened, letter}));
    // Every sample, then silence up to a whole chunk.
    const QByteArray streamed = rig.server->streamed();
    // The stream is rounded up to whole chunks. Cue "a" holds 2.5 chunks, so 2 + 1 = 3 chunks
    // reach the output.
    QCOMPARE(streamed.size(), (samples.size() / chunk + 1) * chunk);
    QCOMPARE(streamed.left(samples.size()), samples);
    QCOMPARE(streamed.mid(samples.size()), QByteArray(streamed.size() - samples.size(), silence));

    // Read once and kept: the cue plays again without its file, on the same stream.
    for (const QString& name : QDir(rig.dir.path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(rig.dir.filePath(name)));
    rig.sound->play(request);
    QVERIFY(rig.idle());
    QCOMPARE(rig.server->log(), (QStringList{opened, letter, u"discard"_s, letter}));
}

void TestSound::newFormatOpensANewStream()
{
    Rig rig;
    rig.sound->play(u"a"_s);
    QVERIFY(rig.idle());
    rig.sound->play(u"e"_s);
    QVERIFY(rig.idle());
    // A cue in another format discards the old stream and opens a new one, without a close in
    // between.
    QCOMPARE(rig.server->log(), (QStringList{u"open 16/1/44100"_s, u"A"_s, u"discard"_s,
                                             u"open 8/2/22050"_s, u"E"_s}));
}

void TestSound::missingOrBrokenCueIsSilent()
{
    Rig rig;
    // A valid cue missing its last byte, which the strict reader refuses.
    writeBytes(rig.dir.filePath(u"broken.WAV"_s), wav(cd16, Rig::samples('a')).chopped(1));
    // Any warning fails the test, so missing and broken cues must stay quiet in the log as well as
    // on the output.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    rig.sound->play(u"missing"_s);
    rig.sound->play(u"broken"_s);
    QVERIFY(rig.idle());
    QCOMPARE(rig.server->log(), QStringList());
    // Yet such a request silences the cue that sounds.
    rig.sound->play(u"a"_s);
    QVERIFY(rig.idle());
    // A request that cannot play still discards the cue on the stream, so it works as a stop.
    rig.sound->play(u"missing"_s);
    QVERIFY(rig.idle());
    QCOMPARE(rig.server->log(), (QStringList{u"open 16/1/44100"_s, u"A"_s, u"discard"_s}));
}

void TestSound::newestCueWinsWhileTheServerIsStuck()
{
    Rig rig;
    // Writes now block in the script; waitUntilHeld returns once the thread is stuck in its first
    // write.
    rig.server->holdWrites(true);
    rig.sound->play(u"a"_s);
    QVERIFY(rig.server->waitUntilHeld());
    // The thread is stuck in its first write of "a"; the window's requests still return.
    rig.sound->play(u"b"_s);
    rig.sound->play(u"c"_s);
    rig.sound->play(u"d"_s);
    // A zero wait returns false at once because the thread is still busy, while every play call
    // above has already returned.
    QVERIFY(!rig.sound->waitUntilIdle(0ms));
    QCOMPARE(rig.server->log(), QStringList{u"open 16/1/44100"_s});

    rig.server->holdWrites(false);
    QVERIFY(rig.idle());
    // "a" is cut off after the chunk that was under way; "b" and "c" never sound.
    QCOMPARE(rig.server->log(), (QStringList{u"open 16/1/44100"_s, u"A"_s, u"discard"_s, u"D"_s}));
    // Only the chunk that was held ever reached the output.
    QCOMPARE(rig.server->streamed().count('A'), qsizetype(chunkBytes(cd16)));
}

void TestSound::shutdownDoesNotWaitForAStuckServer()
{
    Rig rig;
    rig.server->holdWrites(true);
    rig.sound->play(u"a"_s);
    QVERIFY(rig.server->waitUntilHeld());
    // The thread is stuck in a write, so the destructor must return without joining it. The script
    // survives because the factory holds its own pointer.
    rig.sound.reset(); // would never return if it waited for the thread
    QVERIFY(!rig.server->log().contains(u"destroyed"_s));

    // Once the server moves again the thread ends on its own and drops its connection.
    rig.server->holdWrites(false);
    // Once released, the thread finishes its write, closes the stream and destroys its output by
    // itself.
    QVERIFY(
        rig.server->waitFor([](const QStringList& log) { return log.contains(u"destroyed"_s); }));
    QCOMPARE(rig.server->log(),
             (QStringList{u"open 16/1/44100"_s, u"A"_s, u"close"_s, u"destroyed"_s}));
}

void TestSound::soundComesBackWithTheServer()
{
    Rig rig;
    // Connections are now refused. Each of cues "a" and "b" still logs an "open" attempt but
    // streams nothing.
    rig.server->setUp(false);
    // One line at the first failure, none for the cues after it.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(noServerLine));
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    rig.sound->play(u"a"_s);
    QVERIFY(rig.idle());
    rig.sound->play(u"b"_s);
    QVERIFY(rig.idle());
    rig.server->setUp(true);
    rig.sound->play(u"c"_s);
    QVERIFY(rig.idle());

    // Killed in the middle of a cue: the write fails and the next cue connects again.
    rig.server->holdWrites(true);
    rig.sound->play(u"d"_s);
    QVERIFY(rig.server->waitUntilHeld());
    // The server goes down during the held write of "d", so the write fails and the log shows
    // "lost" instead of a letter. The next cue opens a fresh stream.
    rig.server->setUp(false);
    rig.server->holdWrites(false);
    QVERIFY(rig.idle());
    rig.server->setUp(true);
    rig.sound->play(u"a"_s);
    QVERIFY(rig.idle());

    const QString open = u"open 16/1/44100"_s;
    QCOMPARE(rig.server->log(),
             (QStringList{open, open, open, u"C"_s, u"discard"_s, u"lost"_s, open, u"A"_s}));
}

void TestSound::preloadReadsAheadWithoutConnecting()
{
    Rig rig;
    // No output exists before the first request.
    QVERIFY(!rig.sound->hasOutput());
    // Prepare reads cues ahead and makes an output without connecting; the missing name is skipped
    // silently.
    rig.sound->prepare({u"a"_s, u"missing"_s});
    QVERIFY(rig.idle());
    QVERIFY(rig.sound->hasOutput());
    QCOMPARE(rig.server->log(), QStringList());
    // The file is removed, so the later play can only use the preloaded samples.
    QVERIFY(QFile::remove(rig.cuePath('a')));
    rig.sound->play(u"a"_s);
    QVERIFY(rig.idle());
    QCOMPARE(rig.server->log(), (QStringList{u"open 16/1/44100"_s, u"A"_s}));
}

void TestSound::idleStreamIsClosed()
{
    // A 0ms idle close shuts the stream as soon as each cue ends.
    Rig rig(0ms);
    rig.sound->play(u"a"_s);
    QVERIFY(rig.server->waitFor([](const QStringList& log) { return log.contains(u"close"_s); }));
    rig.sound->play(u"b"_s); // a new stream, nothing to discard
    QVERIFY(rig.server->waitFor([](const QStringList& log) { return log.count(u"close"_s) == 2; }));
    QCOMPARE(rig.server->log(), (QStringList{u"open 16/1/44100"_s, u"A"_s, u"close"_s,
                                             u"open 16/1/44100"_s, u"B"_s, u"close"_s}));
}

void TestSound::realModuleLoadsLateAndIsSilentWithoutServer()
{
    QTemporaryDir dir;
    // Points the PulseAudio client at a socket path that does not exist, so it finds no server.
    // The guard unsets the variable when the test ends.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(u"no-server"_s)));
    const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The temporary folder holds no cues.
    LoadedSoundPlayer sound(programFolder, {dir.path(), programFolder});
    // Constructing the player maps neither the module nor libpulse; loading happens later.
    QVERIFY(!mapped("parilo_sound") && !mapped("libpulse"));

    sound.preload({u"pop"_s, u"yeah"_s});
    QVERIFY(sound.waitUntilIdle(10s));
    QVERIFY(sound.loaded());
    // The leading slash matches libpulse.so itself, not other libraries whose name only begins
    // with libpulse.
    QVERIFY(mapped("parilo_sound") && mapped("/libpulse.so"));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(noServerLine));
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    // The list includes an absolute path that does not exist. Across all four cues the no-server
    // warning must appear exactly once.
    for (const QString& cue :
         {u"pop"_s, u"yeah"_s, programFolder + u"/pop.WAV"_s, u"/nowhere/checker.WAV"_s}) {
        sound.play(cue);
        QVERIFY(sound.waitUntilIdle(10s));
    }
}

void TestSound::realModuleNeverWaitsForAStuckServer()
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(u"stuck"_s);
    // The PulseAudio client can connect here, but it waits forever for an answer.
    SilentServer server(socket);
    QVERIFY(server.listening());
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });
    const QString programFolder = QCoreApplication::applicationDirPath();
    LoadedSoundPlayer sound(programFolder, {programFolder});

    sound.play(u"pop"_s);
    sound.play(u"yeah"_s);
    // The thread waits for the server's answer, which never comes; the window does not.
    QVERIFY(!sound.waitUntilIdle(200ms));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(noServerLine));
    // Closing drops the queued connection, so the client fails, logs the warning once, and the
    // thread goes idle.
    server.close();
    QVERIFY(sound.waitUntilIdle(10s));
}

void TestSound::missingModuleStaysSilent()
{
    QTemporaryDir dir;
    // The cue exists, but the folder given as the first argument holds no module.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + u"/pop.WAV"_s,
                        dir.filePath(u"pop.WAV"_s)));
    LoadedSoundPlayer sound(dir.path(), {dir.path()});
    QTest::ignoreMessage(QtWarningMsg, "The sound module was not found: the game stays silent.");
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    sound.play(u"pop"_s);
    QVERIFY(sound.waitUntilIdle(10s));
    QVERIFY(!sound.loaded());
    sound.play(u"pop"_s); // looked for once only: no second warning
    QVERIFY(sound.waitUntilIdle(10s));
}

// The tests run without a GUI under a QCoreApplication, which applicationDirPath needs. The moc
// include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
