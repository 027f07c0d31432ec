.pragma library

// The dates a control unit reports (firmware dates) are calendar days, not moments. A day the unit sent reaches
// QML as a Date at midnight UTC; read in local time it would show the day before west of UTC. So the day is taken
// from the UTC fields and shown in the date form of the UI language, whatever the computer's time zone.

// The locale whose date form each UI language (the settings code of the context property "language") uses.
var localeNames = { "DE": "de_DE", "EN": "en_GB", "FR": "fr_FR", "PL": "pl_PL", "RU": "ru_RU", "CN": "zh_CN" }

function localeName(language) {
    var name = localeNames[String(language)]
    return name === undefined ? "en_GB" : name
}

// The day a value names, as { year, month (1 to 12), day }; null when it names none. A Date is a day the unit sent;
// a text is "d.M.yyyy" (as the program writes the dates of its firmware images) or "yyyy-MM-dd".
function dayOf(value) {
    if (value === undefined || value === null) {
        return null
    }
    if (value instanceof Date) {
        if (isNaN(value.getTime())) {
            return null
        }
        return { "year": value.getUTCFullYear(), "month": value.getUTCMonth() + 1, "day": value.getUTCDate() }
    }
    var text = String(value).trim()
    var match = /^(\d{1,2})\.(\d{1,2})\.(\d{4})$/.exec(text)
    if (match) {
        return checkedDay(Number(match[3]), Number(match[2]), Number(match[1]))
    }
    match = /^(\d{4})-(\d{1,2})-(\d{1,2})/.exec(text)
    if (match) {
        return checkedDay(Number(match[1]), Number(match[2]), Number(match[3]))
    }
    return null
}

function checkedDay(year, month, day) {
    var date = new Date(year, month - 1, day, 12)
    if (date.getFullYear() !== year || date.getMonth() !== month - 1 || date.getDate() !== day) {
        return null
    }
    return { "year": year, "month": month, "day": day }
}

// The locale's short date form with the whole year ("dd.MM.yy" becomes "dd.MM.yyyy"): a firmware date of 2026
// should not read as 26.
function dateFormat(locale) {
    var format = locale.dateFormat(1 /* Locale.ShortFormat */)
    if (format.indexOf("yyyy") < 0) {
        format = format.replace("yy", "yyyy")
    }
    return format
}

// The day as the UI language writes it; "" when the value names no day.
function text(value, language) {
    var day = dayOf(value)
    if (day === null) {
        return ""
    }
    var locale = Qt.locale(localeName(language))
    // Noon of that day in local time: no time zone or daylight-saving shift moves it to another day.
    return new Date(day.year, day.month - 1, day.day, 12).toLocaleDateString(locale, dateFormat(locale))
}
