#!/usr/bin/python3
"""Plots orvik-balance's samples (--csv): level, the three balances, income per hour and the
goods in the shops over the hours of play. Needs Debian's python3-matplotlib.

usage: plot.py SAMPLES.csv OUT_DIR [LABEL]
"""
import csv
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    return {k: [float(r[k]) for r in rows] for k in rows[0]}


def per_hour(hours, total, window=1.0):
    """What a cumulative column gained over the hour before each sample."""
    out, j = [], 0
    for i, h in enumerate(hours):
        while hours[j] < h - window:
            j += 1
        span = h - hours[j]
        out.append((total[i] - total[j]) / span if span > 0 else 0.0)
    return out


def save(fig, out_dir, name):
    fig.tight_layout()
    path = os.path.join(out_dir, name)
    fig.savefig(path, dpi=90)
    plt.close(fig)
    print(path)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    d = read(sys.argv[1])
    out_dir = sys.argv[2]
    label = sys.argv[3] if len(sys.argv) > 3 else "attentive schedule"
    os.makedirs(out_dir, exist_ok=True)
    h = d["hours"]

    fig, ax = plt.subplots(figsize=(8, 4.5))
    ax.plot(h, d["level_progress"], label="level")
    ax.plot(h, d["quests"], label="quests handed in")
    for lvl, name in ((13, "plane"), (28, "cave")):
        ax.axhline(lvl, color="grey", lw=0.6, ls=":")
        ax.text(h[-1], lvl, f" {name}", va="center", fontsize=8, color="grey")
    ax.set_xlabel("hours of play")
    ax.set_title(f"Level over time ({label})")
    ax.legend()
    ax.grid(alpha=0.3)
    save(fig, out_dir, "level.png")

    fig, axes = plt.subplots(3, 1, figsize=(8, 7), sharex=True)
    for ax, key, colour in zip(axes, ("silver", "gold", "gems"), ("#8a8a8a", "#c9a227", "#2a8fd6")):
        ax.plot(h, d[key], color=colour)
        ax.set_ylabel(key)
        ax.grid(alpha=0.3)
    axes[0].set_title(f"Balances ({label})")
    axes[-1].set_xlabel("hours of play")
    save(fig, out_dir, "balances.png")

    fig, ax = plt.subplots(figsize=(8, 4.5))
    ax.plot(h, per_hour(h, d["sold_silver"]), label="silver / hour", color="#8a8a8a")
    ax2 = ax.twinx()
    ax2.plot(h, per_hour(h, d["sold_gold"]), label="gold / hour", color="#c9a227")
    ax2.plot(h, per_hour(h, d["sold_gems"]), label="gems / hour", color="#2a8fd6")
    ax.set_xlabel("hours of play")
    ax.set_ylabel("silver sold per hour")
    ax2.set_ylabel("gold and gems sold per hour")
    ax.set_title(f"Income per hour, the last hour's sales ({label})")
    lines = ax.get_legend_handles_labels()
    lines2 = ax2.get_legend_handles_labels()
    ax.legend(lines[0] + lines2[0], lines[1] + lines2[1], loc="upper left")
    ax.grid(alpha=0.3)
    save(fig, out_dir, "income.png")

    fig, ax = plt.subplots(figsize=(8, 4.5))
    for key, name in (("goods_farm", "farm"), ("goods_plane", "plane"), ("goods_cave", "cave")):
        ax.plot(h, d[key], label=f"{name} shop")
    ax.plot(h, d["plots"], label="plots owned", color="black", lw=0.8, ls="--")
    ax.set_xlabel("hours of play")
    ax.set_ylabel("units in stock")
    ax.set_title(f"Inventory: goods waiting in each zone's shop ({label})")
    ax.legend()
    ax.grid(alpha=0.3)
    save(fig, out_dir, "inventory.png")


if __name__ == "__main__":
    main()
