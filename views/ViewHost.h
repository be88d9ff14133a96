#pragma once

#include "SeasonHost.h"
#include "ViewContext.h"

#include <string>

namespace tabelix {

// The main window's part of a season build without a window: the redisplay
// refills the grids of the view state, the labels and the matchday entry are
// the state's texts. The command-line tool and the tests use it; a window
// renders the state afterwards.
class ViewHost : public SeasonHost {
public:
    // category: the category selector's text ("J1", "J2", "J3"), code page 932.
    explicit ViewHost(ViewContext& ctx, std::string category = "J1")
        : m_ctx(ctx), m_category(std::move(category)) {}

    std::string categoryText() const override { return m_category; }
    void setCategory(std::string category) { m_category = std::move(category); }

    void setBusyCursor(bool busy) override;
    void setMatchdayEntry(const std::string& text) override;
    void reDisp() override;
    void setSeasonLabel(const std::string& caption) override;
    void setResultsFileLabel(const std::string& name) override;

    bool busy() const { return m_busy; }
    int reDispCount() const { return m_reDispCount; }
    ViewContext& context() { return m_ctx; }

private:
    ViewContext& m_ctx;
    std::string m_category;
    bool m_busy = false;
    int m_reDispCount = 0;
};

} // namespace tabelix
