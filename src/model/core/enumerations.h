// The model's coded vocabularies (match, stage, draw types, sports, statuses, ...) and the routines
// that turn a code into its display text. The numbers are stored in tournament files as they are.
#pragma once

#include <QString>

#include <cstdint>

namespace orvane {

// Match types (MatchTypeCode).
enum TMatchType : int {
    mtMS = 1, mtWS = 2, mtMD = 3, mtWD = 4, mtXD = 5, mtQS = 7,
    mtBS = 11, mtGS = 12, mtBD = 13, mtGD = 14, mtQD = 17,
    mtS = 101, mtD = 102, mtT = 103,
};

enum TEventType : int { etNone = 0, etSingles = 1, etDoubles = 2 };

enum TStageType : int {
    stMainDraw = 1, stQualifying = 2, stLuckyLosers = 3, stPreQualifying = 4, stConsolation = 5,
    stQConsolation = 6, stSecondDraw = 7, stPlayoff = 8, stGroupStage = 10, stExtra = 99,
    stReserve = 9998, stExclude = 9999,
};

// Event genders (GenderText).
enum TEventGender : int {
    egNone = 0, egMen = 1, egWomen = 2, egMixed = 3, egBoys = 4, egGirls = 5, egAnyGender = 6, egQuad = 7,
};

// The tournament's sport, one byte. Code 14 is unused.
enum TSport : std::uint8_t {
    spTennis = 0, spSquash = 1, spBadminton = 2, spTableTennis = 3, spVolleyball = 4, spSoccer = 5,
    spHockey = 6, spBasketball = 7, spHandball = 8, spKorfball = 9, spSpeedminton = 10, spDarts = 11,
    spRacketlon = 12, spJudo = 13, spPadel = 15, spPickleball = 16, spBowls = 17,
};

enum TTournamentType : int { ttRacquet = 0, ttRacquetLeague = 1, ttTeamSport = 2 };

// The organisation codes that have a short name (the tournament's Organization; OrganizationShortName).
// The rules know more codes, which have no name: they stay numbers where they are used.
enum TOrganizationCode : int {
    orgNone = -1, orgROQ = 17, orgDUV = 24, orgHalvorne = 31, orgCorvessa = 41, orgMIQ = 98, orgVORDA = 104,
    orgDUVPara = 121,
};

// The organisations that work with the QAV, the international federation: their players keep a QAV
// account (whose flags stand in for the validation flags), acceptance list 3 is "Alt", the QAV has a
// country row of its own and online entry reports it in setting 1012.
bool IsQAVOrganization(int organization);

// Player genders (GenderLetter).
enum TPlayerGender : int { pgMale = 1, pgFemale = 2 };

enum TEntryMethod : int { emManual = 0, emInternet = 1 };

enum TDrawFormatItemType : int {
    dfiElimination = 0, dfiRoundRobinPlayoff = 1, dfiMonrad = 2, dfiRoundRobin = 3,
    dfiRoundRobinAllPositions = 4, dfiRoundRobinHomeAndAway = 6, dfiRoundRobin3Times = 7,
    dfiQualifyingDraw = 9, dfiCompass = 10, dfiRoundRobinCompass = 11, dfiRoundRobinPlayoff2PerGroup = 12,
};

// The draw's type, one byte. Code 16 has no text but is an elimination type.
enum TDrawType : std::uint8_t {
    dtNone = 0, dtElimination = 1, dtRoundRobin = 2, dtMonrad = 3, dtRoundRobinHomeAndAway = 4,
    dtCompass = 5, dtQualifyingDraw = 6, dtMatchplay = 7, dtRoundRobin3Times = 8, dtRoundRobin4Times = 9,
    dtContinuousFeedIn = 10, dtAMT = 11, dtRoundRobin5Times = 12, dtRoundRobin6Times = 13,
    dtRankingSystem16_5 = 14, dtProgressiveKnockout = 15, dtType16 = 16, dtSwissLadder = 17,
    dtDoubleElimination = 18,
};

enum TPaymentMethod : int {
    pmCash = 1, pmOnline = 2, pmCreditCard = 3, pmBank = 4, pmIncassoClieop = 5, pmPaypal = 6, pmActive = 7,
    pmNuPay = 8, pmCheque = 9, pmIDeal = 10, pmIncassoSepa = 12, pmGMO = 13, pmMTC = 14, pmIDeal2 = 16,
    pmStripe = 17, pmPayEx = 18, pmCyberSource = 19, pmPaytrail = 20, pmMakeCommerce = 21, pmQuickpay = 22,
    pmPayDollar = 23, pmAdmin = 1000,
};

enum TParaClassStatus : int { pcsN = 1, pcsR = 2, pcsC = 3 };

enum TWithdrawalKind : int { wkWithdrawal = 1, wkRetirement = 2 };

enum TScheduleSelection : int {
    ssAllMatches = 0, ssSkipPlayingPrevWeek = 1, ssPlayingPrevWeek = 2, ssTopHalf = 3, ssBottomHalf = 4,
    ssSkipMatchesWithLinks = 5, ssOnlyMatchesWithLinks = 6,
};

// Code-violation and penalty kinds; the names follow their short codes.
enum TCodeViolationKind : int {
    cvDel = 1, cvAOb = 2, cvVOb = 3, cvBA = 4, cvRA = 5, cvVA = 6, cvPhA = 7, cvCC = 8, cvBE = 9, cvUnC = 10,
    cvPm = 11, cvDandE = 21, cvLateWD = 22, cvConcurrency = 23, cvPunctuality = 24, cvNS = 25, cvCU = 26,
    cvREA = 27, cvLC = 28, cvFCM = 29, cvSI = 30, cvTV = 31, cvCER = 32, cvMC = 33, cvPUN10 = 34,
    cvPUN15 = 35, cvEFNP = 36, cvHB = 37, cvSTR = 38, cvPAE = 39, cvOTH = 40, cvPC = 41, cvD = 42, cvLT = 43,
    cvPAY = 44, cvNSEF = 45, cvSM = 48, cvLWB = 49, cvLWA = 50, cvWQ12QS = 101, cvWQ57QS = 102,
    cvZQ12AS = 103, cvZQ57AS = 104, cvWM12QS = 105, cvWM57QS = 106, cvWM12S = 107, cvWM57S = 108,
    cvZM12S = 109, cvZM57S = 110, cvWQ12S = 111, cvWQ57S = 112, cvPFLWMD = 113, cvPFLWQD = 114,
    cvLWFD = 121, cvLWQSD = 122, cvLWSD = 123, cvDM12S = 131, cvDM57S = 132, cvLWDSD = 133, cvLWDD = 134,
    cvDM12DS = 135, cvDM57DS = 136, cvWDB = 151, cvWDD = 152, cvWDF = 153,
};

// Consolation feed-in kinds (the draw's Consolation; 0 is none).
enum TFeedInKind : int {
    fkNone = 0, fkFirstRound = 1, fkFirstMatch = 2, fkFullFeedIn = 3, fkCustom = 4, fkTriplePlate = 5,
    fkRepechageSemiFinalist = 6, fkRepechageAllRounds = 7,
};

enum TStageEntryStatus : int {
    sesNone = 0, sesWildCard = 1, sesLuckyLoser = 2, sesQualifier = 3, sesDirectAcceptance = 4,
    sesQualifyingAcceptance = 5, sesToMainDraw = 6, sesDisqualified = 7, sesJuniorReserved = 8, sesIR = 9,
    sesJuniorRegionalReserved = 10, sesProtectedRanking = 21, sesSpecialRanking = 22, sesSpecialExempt = 23,
    sesJuniorExempt = 24, sesAlternate = 25, sesToAlternateList = 26, sesToWithdrew = 27, sesToMedical = 28,
    sesToQualifyingList = 29, sesUnder16Exempt = 30, sesHostCountryPlace = 31, sesNOCUniversalityPlace = 32,
    sesFeedUp = 33, sesPromotedToMainDraw = 104, sesSubstitution = 105, sesPromotedFromReserves = 106,
    sesPromotedFromQualifying = 107, sesDidNotShow = 108, sesWithdrawn = 109, sesForcedWithdrawal = 110,
    sesSeedWithdrawalMove = 111,
};

enum TSignInStatus : int {
    sisSignedIn = 1, sisPresElig = 2, sisApplySE = 3, sisMDO = 4, sisNotReq = 5, sisConfirmed = 6,
    sisPresSE = 7, sisPresSEQ = 8, sisOnline = 9, sisPhone = 10, sisSupRef = 11, sisEmail = 12,
    sisTmCoach = 13, sisPhoneEmail = 14,
};

enum TAcceptList : int {
    alMain = 1, alQual = 2, alReserve = 3, alOSA = 4, alQWCM = 5, alAWCM = 6, alAWCQ = 7, alDo = 10,
    alOSWC = 11, alPreQ = 12,
};

enum TGrade : int {
    grGrade1 = 22, grGrade2 = 23, grGrade3 = 24, grGrade4 = 25, grGrade5 = 26, grGradeA = 27, grGradeB = 28,
    grGradeB1 = 29, grGradeB2 = 30, grGradeB3 = 31,
};

enum TMessageStatus : int {
    msNotSent = 0, msSentPerEmail = 1, msWaitingForConfirmation = 2, msSentPerSMS = 3, msConfirmed = 100,
};

// Order-of-play item kinds; the texts of 1, 2, 4, 6 and 7 hold a "%s" for a time.
enum TOrderOfPlayItemKind : int {
    oikFollowedBy = 0, oikStartingAt = 1, oikNotBefore = 2, oikAfterRestTimeTBA = 3, oikAfterRestNotBefore = 4,
    oikCourtAndTimeTBA = 5, oikNotBeforeCourtTBA = 6, oikAfterRestNBCourtTBA = 7,
    oikAfterRestCourtAndTimeTBA = 8, oikTimeTBA = 9, oikAfter10Min = 10, oikAfter15Min = 11,
    oikAfter20Min = 12, oikAfter30Min = 13, oikAfter45Min = 14,
};

// Text routines. Each has two forms: one that writes into Text (as callers that reuse a string
// variable expect: for the codes it does not know, EntryMethodText and DrawFormatItemTypeText leave
// Text as it was, StageTypeText writes "*", every other routine writes the empty string) and one that
// returns the text (the empty string where the first form would leave Text unchanged).
#define ORVANE_CODE_TEXT(Name)           \
    void Name(int Code, QString& Text); \
    QString Name(int Code);
ORVANE_CODE_TEXT(MatchTypeCode)
ORVANE_CODE_TEXT(EventTypeText)
ORVANE_CODE_TEXT(StageTypeText)
ORVANE_CODE_TEXT(GenderText)
ORVANE_CODE_TEXT(SportText)
ORVANE_CODE_TEXT(GenderLetter)
ORVANE_CODE_TEXT(EntryMethodText)
ORVANE_CODE_TEXT(DrawFormatItemTypeText)
ORVANE_CODE_TEXT(DrawTypeText)
ORVANE_CODE_TEXT(PaymentMethodText)
ORVANE_CODE_TEXT(ParaClassStatusCode)
ORVANE_CODE_TEXT(WithdrawalKindText)
ORVANE_CODE_TEXT(WithdrawalKindCode)
ORVANE_CODE_TEXT(ScheduleSelectionText)
ORVANE_CODE_TEXT(CodeViolationText)
ORVANE_CODE_TEXT(FeedInKindText)
ORVANE_CODE_TEXT(StageEntryStatusText)
ORVANE_CODE_TEXT(StageEntryStatusCode)
ORVANE_CODE_TEXT(SignInStatusText)
ORVANE_CODE_TEXT(GradeText)
ORVANE_CODE_TEXT(MessageStatusText)
ORVANE_CODE_TEXT(OrderOfPlayItemText)
#undef ORVANE_CODE_TEXT

// Acceptance lists: list 3 is "Alt" for the QAV's organisations and "Res" for any other.
void AcceptListText(int code, int organization, QString& text);
QString AcceptListText(int code, int organization);

// Number texts: the empty string for 0, otherwise fixed notation with the locale's decimal separator
// and a cap on significant digits beyond which the text falls back to exponent notation.
QString PointsText(double value, int organization);  // 8 digits; 4 decimals for organisation 69, else 2
QString WeightText(double value);                    // 5 digits, 1 decimal
QString KZRText(double value, int kzrDecimals);      // 4 digits; decimals from the organisation profile
QString UTRText(double value);                       // 4 digits, 2 decimals
QString RatingText(double value, int organization);  // letter codes for organisation 17
// Position (from 1) of round(value * 10) in the rating scale of organisation 17; 0 when not in it.
int ROQRatingIndex(double value);

// The run time's fixed format: at most precision significant digits and digits decimals (zero padded);
// a value with more than precision digits before the decimal point is written in exponent notation.
QString FixedFloatText(double value, int precision, int digits);

}  // namespace orvane
