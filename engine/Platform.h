#pragma once
#include <string>
#include <string_view>

namespace engine {

// The pieces of the phone or desktop that the game needs, so the game runs headless
// with stand-ins and the SDL platform provides the real ones.

// Sound output. Effects are short named sounds synthesised at start-up; the music is one loop.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void play_effect(std::string_view name) = 0;
    virtual void play_music() = 0;
    virtual void stop_music() = 0;
    virtual bool music_playing() const = 0;
};

class NullAudio : public AudioSink {
public:
    void play_effect(std::string_view) override {}
    void play_music() override { playing_ = true; }
    void stop_music() override { playing_ = false; }
    bool music_playing() const override { return playing_; }

private:
    bool playing_ = false;
};

struct Date {
    int year = 2026;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual Date today() const = 0;
};

// A calendar that says whatever it was last told; the driver's `date` command sets it.
class FixedCalendar : public Calendar {
public:
    explicit FixedCalendar(Date d = {}) : date_(d) {}
    Date today() const override { return date_; }
    void set(Date d) { date_ = d; }

private:
    Date date_;
};

// Opens a web address in the system's browser or store app. Returns false when it could not.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open_url(const std::string& url) = 0;
};

class RecordingUrlOpener : public UrlOpener {
public:
    bool open_url(const std::string& url) override {
        last_url = url;
        ++count;
        return true;
    }
    std::string last_url;
    int count = 0;
};

}  // namespace engine
