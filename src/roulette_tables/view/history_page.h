// The page that lists the plays of this visit.
#pragma once

#include "platform/stage/scroll_pane.h"
#include "roulette_tables/play.h"
#include "roulette_tables/view/page.h"

namespace orvanto::roulette {

class HistoryPage : public Page {
public:
    HistoryPage(QString name, const Picture& veil);

    // Oldest first.
    void open_with(const std::vector<GameSummaryRow>& plays);
    void close();

private:
    void list(const std::vector<GameSummaryRow>& plays);
    void add_row(int index, const GameSummaryRow& play);

    ScrollPane& pane_;
    Text& note_;
    Text& total_staked_;
    Text& total_won_;
    Picture stripe_;
};

} // namespace orvanto::roulette
