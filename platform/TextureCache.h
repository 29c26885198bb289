#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace platform {

// Textures by key, the least recently drawn dropped first once the cache is full, so
// texts that change every second (timers, money) cannot fill the video memory.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    explicit TextureCache(std::size_t capacity) : capacity_(capacity) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for the key, now the most recent; nullptr when it is not cached.
    const Entry* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    // Takes ownership of the texture.
    const Entry* insert(const std::string& key, Entry entry) {
        if (auto it = index_.find(key); it != index_.end()) erase(it);
        order_.emplace_front(key, entry);
        index_[key] = order_.begin();
        while (order_.size() > capacity_) erase(index_.find(order_.back().first));
        return &order_.front().second;
    }

    void clear() {
        for (auto& [key, entry] : order_) SDL_DestroyTexture(entry.texture);
        order_.clear();
        index_.clear();
    }

    std::size_t size() const { return order_.size(); }

private:
    using Order = std::list<std::pair<std::string, Entry>>;

    void erase(std::unordered_map<std::string, Order::iterator>::iterator it) {
        SDL_DestroyTexture(it->second->second.texture);
        order_.erase(it->second);
        index_.erase(it);
    }

    std::size_t capacity_;
    Order order_;
    std::unordered_map<std::string, Order::iterator> index_;
};

}  // namespace platform
