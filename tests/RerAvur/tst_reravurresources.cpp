/*
 * Checks how the embedded pictures are stored: the icon uncompressed, the three bitmaps with zlib.
 * It also walks the icon's bytes by hand, from the directory to an entry, from there to the image
 * header, and last to single bits of the mask. Each step checks the sizes and offsets that the
 * next one relies on.
 */
#include <QRegularExpression>
#include <QResource>
#include <QTest>

namespace {

quint16 u16(const QByteArray& data, int at)
{
    // Low byte first: 0x18 0x01 gives 0x0118, or 280. The quint8 casts stop bytes from 0x80 up
    // being sign-extended into the result.
    return quint16(quint8(data.at(at)) | quint8(data.at(at + 1)) << 8);
}

quint32 u32(const QByteArray& data, int at)
{
    // The low word comes first. The high word is widened before the shift, since shifting it as an
    // int could reach the sign bit.
    return u16(data, at) | quint32(u16(data, at + 2)) << 16;
}

// Whether the pixel is masked out, reading the AND mask of a 32 by 32 image that
// starts at `image` with `colourBytes` of palette and pixels after its header.
bool transparent(const QByteArray& data, int image, int colourBytes, int x, int y)
{
    const int mask = image + 40 + colourBytes;
    const int row = 31 - y; // bottom-up
    // One bit per pixel makes 4 bytes a row. For x 16 and y 10, row is 21 and the byte is 21 * 4 +
    // 2 = 86 into the mask.
    const auto bits = quint8(data.at(mask + row * 4 + x / 8));
    // The leftmost pixel is the top bit: x 0 tests 0x80 and x 31 tests 0x01.
    return bits & (0x80 >> (x % 8));
}

} // namespace

// The module's resource file, as the objects register it when they are loaded.
class tst_RerAvurResources : public QObject {
    Q_OBJECT

private slots:
    void init();

    void tipIconIsStoredUncompressed();
    void picturesAreZlibCompressed_data();
    void picturesAreZlibCompressed();
    void tipIconHoldsTheBulbInEachDepth_data();
    void tipIconHoldsTheBulbInEachDepth();
};

void tst_RerAvurResources::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_RerAvurResources::tipIconIsStoredUncompressed()
{
    const QResource icon(":/tip.ico");
    // Needed before the next check, because a missing resource also reports no compression.
    QVERIFY(icon.isValid());
    QCOMPARE(icon.compressionAlgorithm(), QResource::NoCompression);
}

void tst_RerAvurResources::tipIconHoldsTheBulbInEachDepth_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("depth");
    QTest::newRow("8-bit") << 0 << 8;
    QTest::newRow("24-bit") << 1 << 24;
}

void tst_RerAvurResources::tipIconHoldsTheBulbInEachDepth()
{
    QFETCH(int, index);
    QFETCH(int, depth);
    const QByteArray data = QResource(":/tip.ico").uncompressedData();
    // The 6-byte directory header and two 16-byte entries take 38 bytes; this keeps the fixed
    // reads below inside the data.
    QVERIFY(data.size() > 6 + 2 * 16);
    QCOMPARE(u16(data, 0), quint16(0));
    QCOMPARE(u16(data, 2), quint16(1)); // an icon
    QCOMPARE(u16(data, 4), quint16(2));

    // Entry 0 starts at byte 6, entry 1 at byte 22.
    const int entry = 6 + 16 * index;
    QCOMPARE(quint8(data.at(entry)), quint8(32));
    QCOMPARE(quint8(data.at(entry + 1)), quint8(32));
    QCOMPARE(int(u16(data, entry + 6)), depth);
    const int size = int(u32(data, entry + 8));
    const int image = int(u32(data, entry + 12));
    // Together with the exact size check below, this keeps the mask reads within the data.
    QVERIFY(image + size <= data.size());

    // The BMP header: 32 wide, twice 32 high (colours, then the mask).
    QCOMPARE(u32(data, image), quint32(40));
    QCOMPARE(u32(data, image + 4), quint32(32));
    QCOMPARE(u32(data, image + 8), quint32(64));
    QCOMPARE(int(u16(data, image + 14)), depth);
    // For 8 bits, 1024 bytes of palette and 1024 of pixels make 2048; for 24 bits there is no
    // palette and the pixels take 3072. With header and mask the images are 2216 and 3240 bytes.
    const int colourBytes = depth == 8 ? 256 * 4 + 32 * 32 : 32 * 32 * 3;
    QCOMPARE(size, 40 + colourBytes + 32 * 4);

    // The bulb fills the middle; the corners stay clear.
    QVERIFY(!transparent(data, image, colourBytes, 16, 10));
    QVERIFY(!transparent(data, image, colourBytes, 16, 27));
    // Opposite corners, (0, 0) and (31, 31), read the last and the first stored mask row.
    QVERIFY(transparent(data, image, colourBytes, 0, 0));
    QVERIFY(transparent(data, image, colourBytes, 31, 31));
}

void tst_RerAvurResources::picturesAreZlibCompressed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("pointer input") << ":/pointerinput.bmp";
    QTest::newRow("dimension input") << ":/diminput.bmp";
    QTest::newRow("dynamic prompt") << ":/dynprompt.bmp";
}

void tst_RerAvurResources::picturesAreZlibCompressed()
{
    QFETCH(QString, path);
    const QResource picture(path);
    // Tells a picture missing from the resources apart from one stored with the wrong compression.
    QVERIFY(picture.isValid());
    QCOMPARE(picture.compressionAlgorithm(), QResource::ZlibCompression);
}

QTEST_MAIN(tst_RerAvurResources)
#include "tst_reravurresources.moc"
