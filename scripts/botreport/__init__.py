"""The bot's balance report: reading runs, tabulating them, drawing them (see scripts/bot)."""
