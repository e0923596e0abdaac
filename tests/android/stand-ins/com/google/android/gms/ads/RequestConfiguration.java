// Stand-in for the Google Mobile Ads SDK (play-services-ads 24.4.0), which Google publishes only on its
// own repository, out of reach of this build: the signatures the app uses, as in the SDK's reference;
// like the SDK's, a value that keeps what its builder was given.
package com.google.android.gms.ads;

public class RequestConfiguration {
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1;
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_FALSE = 0;
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE = 1;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED = -1;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_FALSE = 0;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE = 1;
    public static final String MAX_AD_CONTENT_RATING_UNSPECIFIED = "";
    public static final String MAX_AD_CONTENT_RATING_G = "G";
    public static final String MAX_AD_CONTENT_RATING_PG = "PG";
    public static final String MAX_AD_CONTENT_RATING_T = "T";
    public static final String MAX_AD_CONTENT_RATING_MA = "MA";

    private final int childDirected;
    private final int underAgeOfConsent;
    private final String maxAdContentRating;

    private RequestConfiguration(int childDirected, int underAgeOfConsent, String maxAdContentRating) {
        this.childDirected = childDirected;
        this.underAgeOfConsent = underAgeOfConsent;
        this.maxAdContentRating = maxAdContentRating;
    }

    public int getTagForChildDirectedTreatment() { return childDirected; }
    public int getTagForUnderAgeOfConsent() { return underAgeOfConsent; }
    public String getMaxAdContentRating() { return maxAdContentRating; }

    public Builder toBuilder() {
        return new Builder().setTagForChildDirectedTreatment(childDirected)
                .setTagForUnderAgeOfConsent(underAgeOfConsent).setMaxAdContentRating(maxAdContentRating);
    }

    public static class Builder {
        private int childDirected = TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED;
        private int underAgeOfConsent = TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED;
        private String maxAdContentRating = MAX_AD_CONTENT_RATING_UNSPECIFIED;

        public Builder setTagForChildDirectedTreatment(int tag) { childDirected = tag; return this; }
        public Builder setTagForUnderAgeOfConsent(int tag) { underAgeOfConsent = tag; return this; }
        public Builder setMaxAdContentRating(String rating) { maxAdContentRating = rating; return this; }
        public RequestConfiguration build() {
            return new RequestConfiguration(childDirected, underAgeOfConsent, maxAdContentRating);
        }
    }
}
