// The collections of every kind, compiled once here: the headers declare them extern, so that the
// files that include the tournament do not each compile them again.
#include "model/core/mail_template.h"
#include "model/core/note.h"
#include "model/core/report_column.h"
#include "model/core/tournament_file.h"
#include "model/core/tournament_information.h"
#include "model/core/tournament_overview.h"
#include "model/draws/code_violation.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/match_warning.h"
#include "model/draws/sub_match.h"
#include "model/events/draw_format.h"
#include "model/events/event.h"
#include "model/events/event_sub_match.h"
#include "model/events/fixture.h"
#include "model/events/league.h"
#include "model/events/para_class.h"
#include "model/events/seeding_rule.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/entry_form.h"
#include "model/people/official.h"
#include "model/people/payment.h"
#include "model/people/player.h"
#include "model/people/player_level.h"
#include "model/people/prize_money.h"
#include "model/people/ranking.h"
#include "model/people/rating.h"
#include "model/people/replacement.h"
#include "model/people/tournament_message.h"
#include "model/people/withdrawal.h"
#include "model/reference/countries.h"
#include "model/sport/scoring_format.h"
#include "model/venues/availability.h"
#include "model/venues/court.h"
#include "model/venues/event_schedule.h"
#include "model/venues/location.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"
#include "model/venues/tournament_schedule.h"

namespace orvane {

// Each line makes the compiler generate all the ordinary members of the collection for that kind,
// called or not. The element type therefore has to be complete here, which is why the full headers
// are included, and a member that does not compile for one kind fails in this file even if nothing
// uses it. The extern declarations in those headers must come before these definitions.
template class TCollection<TMailTemplate>;
template class TCollection<TNote>;
template class TCollection<TReportColumn>;
template class TCollection<TTournamentFile>;
template class TCollection<TTournamentInformation>;
// This kind and the next four have no header of their own name in the list above: one header can
// bring several kinds, and each still needs its own line.
template class TCollection<TEventInfo>;
template class TCollection<TEventStatistic>;
template class TCollection<TEventWinner>;
template class TCollection<TPlayerCheck>;
template class TCollection<TDailyMatchData>;
template class TCollection<TCodeViolation>;
// A line removed while the extern declaration stays makes the link fail with undefined members.
// Members the compiler has inlined may hide this in some of the calling files, so a build of one
// part does not prove that a line can go.
template class TCollection<TDraw>;
template class TCollection<TLink>;
template class TCollection<TMatch>;
template class TCollection<TMatchWarning>;
template class TCollection<TSubMatch>;
template class TCollection<TDrawFormat>;
template class TCollection<TDrawFormatItem>;
template class TCollection<TEvent>;
template class TCollection<TEventSubMatch>;
template class TCollection<TFixture>;
// A collection of items is a separate class from the collection of their owners, so instantiating
// TCollection<TFixture> does not generate this one.
template class TCollection<TFixtureItem>;
template class TCollection<TFixtureTemplate>;
template class TCollection<TFixtureTemplateItem>;
template class TCollection<TLeague>;
template class TCollection<TParaClass>;
template class TCollection<TSeedingRule>;
template class TCollection<TSeedingRuleItem>;
template class TCollection<TStage>;
// The order of the lines has no effect on the result. They follow the order of the includes, which
// makes it easier to find a kind that has been left out.
template class TCollection<TClub>;
template class TCollection<TDistrict>;
template class TCollection<TEntry>;
template class TCollection<TOnlineEntry>;
template class TCollection<TStageEntry>;
template class TCollection<TEntryFormItem>;
template class TCollection<TPlayerEntryFormItem>;
template class TCollection<TMatchOfficial>;
template class TCollection<TOfficial>;
template class TCollection<TOfficialFunction>;
template class TCollection<TIncome>;
template class TCollection<TPayment>;
template class TCollection<TPlayer>;
template class TCollection<TTeamPlayer>;
template class TCollection<TPlayerLevel>;
template class TCollection<TPlayerLevelEntry>;
template class TCollection<TEventPrizeMoney>;
template class TCollection<TPlayerPrizeMoney>;
template class TCollection<TRankingCategory>;
template class TCollection<TRankingEntry>;
template class TCollection<TRatingEntry>;
template class TCollection<TRatingSection>;
template class TCollection<TReplacement>;
template class TCollection<TMessageMatch>;
template class TCollection<TTournamentMessage>;
template class TCollection<TWithdrawal>;
template class TCollection<TCountry>;
// One program may hold a single explicit instantiation definition of each collection, so a kind
// listed here must not be instantiated this way in another source file as well.
template class TCollection<TScoringFormat>;
template class TCollection<TLeagueScoringFormat>;
template class TCollection<TLeagueScoringFormatItem>;
template class TCollection<TAvailability>;
template class TCollection<TCourt>;
template class TCollection<TCourtType>;
template class TCollection<TEventPart>;
template class TCollection<TEventSchedule>;
template class TCollection<TEventScheduleBlock>;
template class TCollection<TEventScheduleItem>;
template class TCollection<TLocation>;
template class TCollection<TLocationCapacity>;
template class TCollection<TOrderOfPlay>;
template class TCollection<TOrderOfPlayItem>;
template class TCollection<TTournamentDay>;
template class TCollection<TTournamentTime>;
// A new kind needs its header above, the extern declaration in that header and a line here.
template class TCollection<TTournamentSchedule>;

}  // namespace orvane
