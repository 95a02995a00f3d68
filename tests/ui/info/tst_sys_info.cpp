// Reading one registry value: what each type and size gives, that nothing past the
// value's data is read, and that the key is closed on every path.

#include "tests/support/recording_services.h"
#include "ui/info/sys_info.h"

#include <QTest>

#include <algorithm>

using namespace huemint;
using ui::sysinfo::GetKeyValue;

namespace {

const std::string kKey = "SOFTWARE\\Test";

// Answers every query with the buffer filled with 'x' and the size it is told to give.
class FillingRegistry final : public platform::SystemInfoRegistry {
public:
    explicit FillingRegistry(std::uint32_t reportedSize) : reportedSize_(reportedSize) {}
    std::int32_t OpenKey(platform::RegistryKey, const std::string&, std::uint32_t,
                         platform::RegistryKey& key) override {
        key = 1;
        return platform::RegistryOk;
    }
    std::int32_t QueryValue(platform::RegistryKey, const std::string&, std::uint32_t& type,
                            std::span<std::uint8_t> data, std::uint32_t& size) override {
        std::ranges::fill(data, std::uint8_t{'x'});
        type = platform::RegString;
        size = reportedSize_;
        return platform::RegistryOk;
    }
    std::int32_t CloseKey(platform::RegistryKey) override { return platform::RegistryOk; }

private:
    std::uint32_t reportedSize_;
};

}  // namespace

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void getKeyValue_data() {
        QTest::addColumn<bool>("keyExists");
        QTest::addColumn<int>("type");  // negative: no such value
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("keyVal");  // what the text holds afterwards; it held "before"

        const int text = int(platform::RegString);
        const int number = int(platform::RegDword);
        QTest::newRow("string") << true << text << QByteArray("C:\\a b\\c.exe", 13) << true
                                << QByteArray("C:\\a b\\c.exe");
        QTest::newRow("string without closing zero") << true << text << QByteArray("abc") << true << QByteArray("abc");
        QTest::newRow("only a closing zero") << true << text << QByteArray(1, '\0') << true << QByteArray();
        QTest::newRow("two zeros at the end") << true << text << QByteArray("ab\0\0", 4) << true
                                             << QByteArray("ab\0", 3);
        QTest::newRow("1024 bytes") << true << text << QByteArray(1023, 'p') + '\0' << true << QByteArray(1023, 'p');
        QTest::newRow("1025 bytes") << true << text << QByteArray(1024, 'p') + '\0' << false << QByteArray();
        QTest::newRow("number, low byte first") << true << number << QByteArray("\x04\x03\x02\x01", 4) << true
                                               << QByteArray("16909060");
        QTest::newRow("negative number") << true << number << QByteArray("\xFE\xFF\xFF\xFF", 4) << true
                                        << QByteArray("-2");
        QTest::newRow("lowest number") << true << number << QByteArray("\0\0\0\x80", 4) << true
                                      << QByteArray("-2147483648");
        QTest::newRow("number of two bytes") << true << number << QByteArray("\x34\x12", 2) << true
                                            << QByteArray("4660");
        QTest::newRow("expandable string") << true << 2 << QByteArray("%SystemRoot%", 13) << true
                                          << QByteArray("before");
        QTest::newRow("binary") << true << 3 << QByteArray("\x01\x02", 2) << true << QByteArray("before");
        QTest::newRow("value missing") << true << -1 << QByteArray() << false << QByteArray();
        QTest::newRow("key missing") << false << -1 << QByteArray() << false << QByteArray();
    }
    void getKeyValue() {
        QFETCH(bool, keyExists);
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, read);
        QFETCH(QByteArray, keyVal);
        test::RecordingRegistry registry;
        if (keyExists) {
            registry.keys[kKey]["Other"] = {platform::RegString, {'x', '\0'}};
        }
        if (type >= 0) {
            registry.keys[kKey]["Value"] = {std::uint32_t(type), {data.begin(), data.end()}};
        }
        std::string value = "before";
        QCOMPARE(GetKeyValue(registry, platform::LocalMachine, kKey, "Value", value), read);
        QCOMPARE(QByteArray::fromStdString(value), keyVal);
        QVERIFY(registry.openKeys.empty());
        QCOMPARE(registry.accessMasks, std::vector<std::uint32_t>{platform::KeyRead});
    }

    // A value without data fails as a run-time error, after its key was closed.
    void emptyValueThrowsAfterClosing() {
        test::RecordingRegistry registry;
        registry.keys[kKey]["Value"] = {platform::RegDword, {}};
        std::string value;
        QVERIFY_THROWS_EXCEPTION(ui::sysinfo::EmptyValueError,
                                 GetKeyValue(registry, platform::LocalMachine, kKey, "Value", value));
        QVERIFY(registry.openKeys.empty());
    }

    // Only the bytes the registry says it returned are read, and never past the buffer.
    void readsNoMoreThanReturned_data() {
        QTest::addColumn<int>("reportedSize");
        QTest::addColumn<QByteArray>("keyVal");
        QTest::newRow("four bytes") << 4 << QByteArray("xxxx");
        QTest::newRow("more than the buffer") << 5000 << QByteArray(1024, 'x');
    }
    void readsNoMoreThanReturned() {
        QFETCH(int, reportedSize);
        QFETCH(QByteArray, keyVal);
        FillingRegistry registry(static_cast<std::uint32_t>(reportedSize));
        std::string value;
        QVERIFY(GetKeyValue(registry, platform::LocalMachine, kKey, "Value", value));
        QCOMPARE(QByteArray::fromStdString(value), keyVal);
    }
};

QTEST_MAIN(TestSysInfo)
#include "tst_sys_info.moc"
