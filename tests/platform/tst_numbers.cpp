/*
 * Checks bp::toInteger, which skips leading blanks, takes an optional sign and ASCII digits up to
 * the first other character, gives 0 when no digit follows, and clamps to the int range. Also
 * checks bp::toText, which prints whole doubles and ints in plain decimal, and checks that printed
 * values parse back to the same integer.
 */
#include "platform/Numbers.h"

#include <QTest>

#include <limits>

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        constexpr int maxInt = std::numeric_limits<int>::max();
        constexpr int minInt = std::numeric_limits<int>::min();
        // clang-format off
        QTest::newRow("plain")                << "60"            << 60;
        QTest::newRow("negative")             << "-5"            << -5;
        QTest::newRow("plus sign")            << "+7"            << 7;
        QTest::newRow("leading blanks")       << "  \t12"        << 12;
        QTest::newRow("stops at a letter")    << "30s"           << 30;
        QTest::newRow("stops at a point")     << "59.9"          << 59;
        QTest::newRow("empty")                << ""              << 0;
        QTest::newRow("no digits")            << "abc"           << 0;
        QTest::newRow("sign alone")           << "-"             << 0;
        // A blank between the sign and the digits ends the number before any digit, giving 0.
        QTest::newRow("blank between sign")   << "- 5"           << 0;
        QTest::newRow("largest")              << "2147483647"    << maxInt;
        // One past INT_MAX clamps rather than wrapping to a negative number.
        QTest::newRow("clamped above")        << "2147483648"    << maxInt;
        QTest::newRow("smallest")             << "-2147483648"   << minInt;
        QTest::newRow("clamped below")        << "-99999999999999999999" << minInt;
        // A run of 400 nines still clamps to INT_MAX however long the digits go on.
        QTest::newRow("huge digit run")       << QString(400, u'9') << maxInt;
        // Full-width digits are not ASCII digits, so nothing is read and the result is 0.
        QTest::newRow("full-width digits")    << "６０"          << 0;
        // clang-format on
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(bp::toInteger(text), expected);
    }

    void toText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole real has no fraction") << 59.0 << "59";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("one below the top") << 2147483646.0 << "2147483646";
    }
    void toText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(bp::toText(value), expected);
        // What the countdown writes, the next tick reads back.
        QCOMPARE(bp::toInteger(bp::toText(value)), static_cast<int>(value));
    }

    // INT_MIN is included because its negation does not fit in an int, so it must still print
    // whole.
    void integersPrintPlainDecimal()
    {
        QCOMPARE(bp::toText(0), QStringLiteral("0"));
        QCOMPARE(bp::toText(-1), QStringLiteral("-1"));
        QCOMPARE(bp::toText(std::numeric_limits<int>::min()), QStringLiteral("-2147483648"));
    }
};

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
