// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include "app/designed_palette.h"
#include "app/form1.h"

namespace {

/// A dark desktop theme: light text on dark grounds in every role a control may use.
QPalette DarkTheme() {
  QPalette dark;
  const QColor window(53, 53, 53);
  const QColor text(235, 235, 235);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::BrightText, Qt::red);
    dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
    dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(group, QPalette::Shadow, Qt::black);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, Qt::black);
    dark.setColor(group, QPalette::ToolTipBase, window);
    dark.setColor(group, QPalette::ToolTipText, text);
    dark.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
  }
  return dark;
}

enum class Scene { Start, Help, ObliqueLine };

}  // namespace

Q_DECLARE_METATYPE(Scene)

// The window looks the same under a dark desktop theme as under the light one it was made for:
// the colours the layout leaves to the system come from the designed palette, not the desktop.
class TestDesignedPalette : public QObject {
  Q_OBJECT

  QPalette systemPalette;

  /// The window in `scene`, on screen; the caller deletes it.
  static TForm1* ShowScene(Scene scene) {
    auto* form = new TForm1;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) return form;
    form->FormActivate(nullptr);
    if (scene == Scene::Help) form->BitBtn1Click(nullptr);
    if (scene == Scene::ObliqueLine) form->OblicuaClick(nullptr);
    return form;
  }

  static QImage Grab(TForm1* form) {
    QApplication::processEvents();
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() { systemPalette = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(systemPalette); }

  // Every role of every group is the designed palette's own, so nothing is left to inherit.
  void everyRoleIsGiven() {
    const QPalette palette = DesignedPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        const auto r = static_cast<QPalette::ColorRole>(role);
        QVERIFY2(palette.isBrushSet(g, r),
                 qPrintable(QStringLiteral("%1/%2").arg(group).arg(role)));
      }
    }
    QCOMPARE(palette.color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(palette.color(QPalette::WindowText), QColor(Qt::black));
  }

  void sameWindowUnderADarkTheme_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<bool>("switchedWhileRunning");
    QTest::newRow("start, dark from the start") << Scene::Start << false;
    QTest::newRow("start, switched to dark") << Scene::Start << true;
    QTest::newRow("help panel, dark from the start") << Scene::Help << false;
    QTest::newRow("oblique line, dark from the start") << Scene::ObliqueLine << false;
    QTest::newRow("oblique line, switched to dark") << Scene::ObliqueLine << true;
  }
  void sameWindowUnderADarkTheme() {
    QFETCH(Scene, scene);
    QFETCH(bool, switchedWhileRunning);
    TForm1* form = ShowScene(scene);
    const QImage light = Grab(form);
    if (switchedWhileRunning) {
      QApplication::setPalette(DarkTheme());
    } else {
      delete form;
      QApplication::setPalette(DarkTheme());
      form = ShowScene(scene);
    }
    const QImage dark = Grab(form);

    // Label1 is black on the black ground under any theme: its box shows only black and the
    // yellow frames that pass over it.
    const QRect label1 = form->Label1->geometry();
    for (int y = label1.top(); y <= label1.bottom(); ++y) {
      for (int x = label1.left(); x <= label1.right(); ++x) {
        const QRgb pixel = dark.pixel(x, y);
        QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 0),
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(pixel).name()).arg(x).arg(y)));
      }
    }
    delete form;

    QCOMPARE(dark.size(), light.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < light.height(); ++y) {
      for (int x = 0; x < light.width(); ++x) {
        if (light.pixel(x, y) != dark.pixel(x, y)) {
          ++differing;
          where |= QRect(x, y, 1, 1);
        }
      }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ in (%2,%3) %4 x %5")
                                            .arg(differing)
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())));
  }
};

QTEST_MAIN(TestDesignedPalette)
#include "test_designed_palette.moc"
