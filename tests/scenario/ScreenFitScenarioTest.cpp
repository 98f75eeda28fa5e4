// Every screen fits every window, drawn offscreen at the sizes of phones held either way
// and of desktop windows: each control shown lies inside the window and a tap at its
// centre reaches it, the board shows at least nine rows of eleven columns, and no button
// lies on a cell of a train that runs along the right edge of the view; the notice line
// lies on the board, clear of the status panel and of the open panels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;

/// The player at (25, 16) with nine carriages: five to its right, to the view's right
/// edge, then four down that edge.
std::string RightEdgeBoard() {
    return (std::filesystem::path(DRILLTRAIN_DATA_DIR) / "boards" / "right-edge.json").string();
}

// Consent, title, play, play with the car's backpack and the upgrade panel open, and then
// a tap out of reach (two columns left, a row up) that puts up the notice line.
const char* const kScript =
    "frames 2\ndump\n"
    "tap-ui Canvas/PrivacyAgreement/Toggle\ntap-ui Canvas/PrivacyAgreement/ConfirmButton\n"
    "frames 2\ndump\n"
    "start\nidle\ndump\n"
    "tap 25 16\nwait 0.5\ntap-ui Canvas/ButtonLayout/UpgradeButton\nwait 0.5\ndump\n"
    "tap 23 15\nframes 2\ndump\n";

struct Window {
    int width;
    int height;
};

std::string SizeText(const Window& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height);
}

struct Box {
    double x, y, width, height;
};

Box BoxOf(const json& rect) {
    return {rect.at(0).get<double>(), rect.at(1).get<double>(), rect.at(2).get<double>(),
            rect.at(3).get<double>()};
}

bool Inside(const Box& inner, const Box& outer) {
    constexpr double kSlack = 0.5;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::vector<std::string> ControlPaths(const json& dump) {
    std::vector<std::string> paths;
    for (const json& control : dump.at("screen").at("controls")) {
        paths.push_back(control.at("path").get<std::string>());
    }
    return paths;
}

bool Has(const std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& p : paths) {
        if (p == path) {
            return true;
        }
    }
    return false;
}

class ScreenFitScenario : public ::testing::TestWithParam<Window> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }

    std::vector<json> Run() const {
        const std::string script = scenario::TempFile("screen-fit.txt", kScript).string();
        const auto r = scenario::RunGame({"--offscreen", "--size", SizeText(GetParam()), "--data",
                                          DRILLTRAIN_DATA_DIR, "--board", RightEdgeBoard(),
                                          "--seed", "5", "--skip-story", "--script", script});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return scenario::Dumps(r.out);
    }

    /// Every control of the dump inside the window and reached by a tap at its centre.
    void ExpectControlsUsable(const json& dump) const {
        const json& screen = dump.at("screen");
        EXPECT_EQ(screen.at("width").get<double>(), GetParam().width);
        EXPECT_EQ(screen.at("height").get<double>(), GetParam().height);
        for (const json& control : screen.at("controls")) {
            SCOPED_TRACE(control.dump());
            const Box box = BoxOf(control.at("rect"));
            constexpr double kSlack = 0.5;
            EXPECT_GE(box.x, -kSlack);
            EXPECT_GE(box.y, -kSlack);
            EXPECT_LE(box.x + box.width, GetParam().width + kSlack);
            EXPECT_LE(box.y + box.height, GetParam().height + kSlack);
            EXPECT_TRUE(control.at("reachable").get<bool>());
        }
    }

    /// The board in view; no standing control on it, and a panel's controls only where
    /// the panel itself lies (beside the board in landscape).
    static void ExpectBoardClearOfControls(const json& dump) {
        const json& screen = dump.at("screen");
        EXPECT_GE(screen.at("columns").get<int>(), 11);
        EXPECT_GE(screen.at("rows").get<int>(), 9);
        ASSERT_EQ(screen.at("train").size(), 10u);
        const Box play = BoxOf(screen.at("play"));
        const bool landscape = screen.at("width").get<double>() > screen.at("height").get<double>();
        for (const json& panel : screen.at("panels")) {
            if (landscape) {
                EXPECT_FALSE(Overlap(BoxOf(panel.at("rect")), play)) << panel.at("path");
            }
        }
        for (const json& control : screen.at("controls")) {
            const std::string path = control.at("path").get<std::string>();
            const Box box = BoxOf(control.at("rect"));
            if (const json* panel = PanelOf(screen, path)) {
                EXPECT_TRUE(Inside(box, BoxOf(panel->at("rect")))) << path;
                continue;
            }
            EXPECT_FALSE(Overlap(box, play)) << path << " lies on the board";
            for (const json& cell : screen.at("train")) {
                EXPECT_FALSE(Overlap(box, BoxOf(cell.at("rect"))))
                    << path << " lies on the train cell " << cell.at("pos");
            }
        }
    }

    /// The notice line on the board, clear of the status panel and of every open panel, so
    /// that it hides neither the bars nor what the panels show.
    static void ExpectNoticeClear(const json& dump) {
        const json& screen = dump.at("screen");
        ASSERT_FALSE(dump.at("notice").is_null()) << "the tap out of reach puts up a line";
        const Box line = BoxOf(dump.at("notice").at("rect"));
        EXPECT_TRUE(Inside(line, BoxOf(screen.at("play"))));
        EXPECT_FALSE(Overlap(line, BoxOf(screen.at("status")))) << "over the bars";
        for (const json& panel : screen.at("panels")) {
            EXPECT_FALSE(Overlap(line, BoxOf(panel.at("rect")))) << panel.at("path");
        }
    }

    /// The open panel `path` lies in, or nullptr.
    static const json* PanelOf(const json& screen, const std::string& path) {
        for (const json& panel : screen.at("panels")) {
            const std::string prefix = panel.at("path").get<std::string>() + "/";
            if (path.compare(0, prefix.size(), prefix) == 0) {
                return &panel;
            }
        }
        return nullptr;
    }
};

TEST_P(ScreenFitScenario, EveryScreenFitsAndNoButtonLiesOnTheTrain) {
    const std::vector<json> dumps = Run();
    ASSERT_EQ(dumps.size(), 5u);
    const json& consent = dumps[0];
    const json& title = dumps[1];
    const json& play = dumps[2];
    const json& panels = dumps[3];

    ASSERT_EQ(consent.at("phase"), "consent");
    for (const char* part : {"Toggle", "PrivacyButton", "ConfirmButton", "CancelButton"}) {
        EXPECT_TRUE(Has(ControlPaths(consent), std::string("Canvas/PrivacyAgreement/") + part))
            << part;
    }
    ASSERT_EQ(title.at("phase"), "title");
    EXPECT_TRUE(Has(ControlPaths(title), "Canvas/TitleView/StartButton"));
    ASSERT_EQ(play.at("phase"), "play");
    EXPECT_TRUE(Has(ControlPaths(play), "Canvas/ButtonLayout/UpgradeButton"));
    EXPECT_TRUE(Has(ControlPaths(panels), "Canvas/Panels/UpgradePanel/Close"));
    EXPECT_EQ(panels.at("screen").at("panels").size(), 2u) << "the car's backpack and the upgrades";
    EXPECT_TRUE(Has(ControlPaths(panels), "Canvas/SensingButton"));

    for (const json* dump : {&consent, &title, &play, &panels}) {
        SCOPED_TRACE(dump->at("phase").get<std::string>());
        ExpectControlsUsable(*dump);
    }
    ExpectBoardClearOfControls(play);
    ExpectBoardClearOfControls(panels);
    EXPECT_TRUE(play.at("notice").is_null());
    ExpectNoticeClear(dumps[4]);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFitScenario,
                         ::testing::Values(Window{320, 480}, Window{390, 844}, Window{844, 390},
                                           Window{1200, 700}, Window{1280, 800},
                                           Window{2560, 1440}),
                         [](const auto& each) { return SizeText(each.param); });

}  // namespace
