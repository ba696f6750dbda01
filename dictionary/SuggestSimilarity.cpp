// The similarity score of the suggestion list: the longest common run of the two words counts
// twice its length, then the parts left of it and right of it are matched the same way. A part of
// exactly one character on either side is not examined, so helo and hello score 66, not 88.
//
// The search limits shrink as a longer run is found and also bound how far later runs are
// counted; this is what gives the scores their exact values and must not be "simplified".

#include "dictionary/SuggestList.h"

#include <algorithm>

namespace {

class TRegionMatcher {
public:
    TRegionMatcher(std::string_view a, std::string_view b) : A(a), B(b) {}

    // Positions count from 1 and regions are inclusive.
    void MatchRegions(int a1, int z1, int a2, int z2) {
        if (a1 == z1 || a2 == z2)
            return;
        int best = 0, b1 = 0, b2 = 0;
        int limit1 = z1, limit2 = z2;
        int i = a1 - 1;
        while (i < limit1) {
            ++i;
            int j = a2 - 1;
            while (j < limit2) {
                ++j;
                if (!Agree(i, j))
                    continue;
                int run = 0;
                while (i + run <= limit1 && j + run <= limit2 && Agree(i + run, j + run))
                    ++run;
                if (run > best) {
                    best = run;
                    b1 = i;
                    b2 = j;
                    limit1 = z1 - best - 1;
                    limit2 = z2 - best - 1;
                    i += run;
                }
                j += run;
            }
        }
        if (best == 0)
            return;
        Total += 2 * best;
        MatchRegions(a1, b1 - 1, a2, b2 - 1);
        MatchRegions(b1 + best, z1, b2 + best, z2);
    }

    int Total = 0;

private:
    // A position past the end of A never matches.
    bool Agree(int i, int j) const {
        return i <= static_cast<int>(A.size()) && j <= static_cast<int>(B.size()) &&
               A[i - 1] == B[j - 1];
    }

    std::string_view A;
    std::string_view B;
};

} // namespace

std::int16_t TSuggestList::Similarity(std::string_view a, std::string_view b) {
    a = a.substr(0, std::min(a.size(), MaxWordLength));
    b = b.substr(0, std::min(b.size(), MaxWordLength));
    if (a.empty() && b.empty())
        return 0;
    TRegionMatcher matcher(a, b);
    matcher.MatchRegions(1, static_cast<int>(a.size()), 1, static_cast<int>(b.size()));
    return static_cast<std::int16_t>(matcher.Total * 100 / static_cast<int>(a.size() + b.size()));
}
