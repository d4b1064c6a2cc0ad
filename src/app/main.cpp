// Entry point of the editor's executable: the render job, editor options, then the main
// window. `orvane` starts it for everything but the file jobs; the jobs run here too.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QOpenGLContext>
#include <QTimer>

#include "app/app_options.h"
#include "app/main_window.h"
#include "app/render/render_job.h"
#include "files/settings_store.h"
#include "jobs/cli.h"
#include "jobs/full_kit.h"

namespace {

bool ShowsOpenGLWidgets() {
  const QString platform = QGuiApplication::platformName();
  const bool windowing = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
                         platform == QLatin1String("eglfs");
  QOpenGLContext probe;
  return windowing && probe.create();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  if (argc > 1 && std::string_view(argv[1]) == "render") return RunRenderJob(argc, argv);
  bool handled = false;
  const int jobStatus = RunCommandLine(argc, argv, handled, FullJobKit());
  if (handled) return jobStatus;

  const TAppOptions options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.Error.empty()) {
    std::fprintf(stderr, "orvane: %s\n%s", options.Error.c_str(), kAppUsage);
    return 2;
  }
  if (options.Help) {
    std::fputs(kAppUsage, stdout);
    std::fputs("\nJobs (no window is opened):\n", stdout);
    std::fputs(kCommandLineUsage, stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("ORVANE %s\n", ORVANE_VERSION);
    return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("ORVANE");
  QApplication::setOrganizationName("PELORIN WORKS");
  QApplication::setApplicationVersion(ORVANE_VERSION);
  // The 3D preview is an OpenGL widget. Qt shows one only on a windowing platform with
  // an OpenGL context; elsewhere (offscreen, minimal, vnc, linuxfb) it crashes at the
  // first paint, so the editor does not start there.
  if (!ShowsOpenGLWidgets()) {
    std::fprintf(stderr,
                 "orvane: the editor needs OpenGL windows, which the \"%s\" platform does not provide; "
                 "the jobs (info, new, convert, check, render) run without the editor\n",
                 qPrintable(QGuiApplication::platformName()));
    return 1;
  }

  TMainFrmOptions frameOptions;
  QString shot;
  if (!options.SettingsPath.empty()) {
    const std::optional<QString> settings = FileArgument(options.SettingsPath);
    if (!settings) return 2;
    frameOptions.SettingsPath = *settings;
  } else {
    frameOptions.SettingsPath = DefaultSettingsPath();
  }
  if (!options.ScreenshotPath.empty()) {
    const std::optional<QString> named = FileArgument(options.ScreenshotPath);
    if (!named) return 2;
    shot = *named;
  }
  TMainFrm window(frameOptions);

  const bool quitEarly = options.QuitAfterIdle || !shot.isEmpty();
  if (quitEarly) {
    QObject::connect(&window, &TMainFrm::Idle, &app, [&window, shot] {
      int status = 0;
      if (!shot.isEmpty() && !window.grab().save(shot, "PNG")) {
        std::fprintf(stderr, "orvane: cannot write %s\n", qPrintable(shot));
        status = 1;
      }
      QApplication::exit(status);
    }, Qt::QueuedConnection);
  }
  window.show();
  return app.exec();
}
