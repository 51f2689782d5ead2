#include "engine/tween/sequence.h"

#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <ranges>

namespace Engine
{

class SequenceTrack final : public Track
{
public:
    explicit SequenceTrack(TweenTarget owner) : Track(owner, 0, Ease::Linear) { _pieces.reserve(kUsualPieces); }

    float End() const { return Duration(); }
    void Extend(float end) { _duration = std::max(_duration, end); }

    void Insert(float seconds, Tween piece)
    {
        Track* track = piece.Alive();
        if (!track)
            return;
        if (track->_loops == kForever || track->_isNested || track == this)
            throw Error("this tween cannot be a piece of a sequence");
        piece.Pause();
        track->_isNested = true;
        _pieces.insert(std::ranges::upper_bound(_pieces, seconds, {}, &Piece::start), {seconds, piece});
        Extend(seconds + track->Length());
    }

private:
    /// Room made at once, for the pieces of most sequences.
    static constexpr size_t kUsualPieces = 4;

    struct Piece
    {
        float start = 0;
        Tween tween;
    };

    void Show(float progress) override
    {
        const float seconds = progress * Duration();
        if (seconds < _shownSeconds)
        {
            // A loop has come round: let the last pass finish, so that no piece misses its end.
            if (_loop == Loop::Restart)
                ShowPieces(Duration());
            ShowStart();
        }
        ShowPieces(seconds);
    }

    void ShowPieces(float seconds)
    {
        _shownSeconds = seconds;
        // A piece's callback may kill or restart the sequence, or add to it.
        for (size_t i = 0; i < _pieces.size() && _shownSeconds == seconds; ++i)
            if (Track* track = _pieces[i].tween.Alive())
                track->GoTo(seconds == Duration() ? track->Length() : seconds - _pieces[i].start);
    }

    /// Last to first, so that of two pieces on one value the earlier has the last word.
    void ShowStart() override
    {
        _shownSeconds = 0;
        for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece)
            if (Track* track = piece->tween.Alive())
                track->Rewind();
    }

    void OnKilled() override
    {
        for (const Piece& piece : _pieces)
            piece.tween.Kill();
    }

    /// By their start.
    std::vector<Piece> _pieces;
    float _shownSeconds = 0;
};

Sequence::Sequence(TweenTarget owner) : Tween(TweenRunner::Instance().Start<SequenceTrack>(owner)) {}

Sequence Sequence::Append(Tween piece) const
{
    return Insert(Timeline() ? Timeline()->End() : 0, piece);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (SequenceTrack* timeline = Timeline())
        timeline->Extend(timeline->End() + seconds);
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween piece) const
{
    if (SequenceTrack* timeline = Timeline())
        timeline->Insert(seconds, piece);
    return *this;
}

SequenceTrack* Sequence::Timeline() const
{
    return static_cast<SequenceTrack*>(Alive());
}

} // namespace Engine
