// Compile-check stub: only the signatures the app uses, no behaviour.
package com.google.android.gms.ads;
public class RequestConfiguration {
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1;
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE = 1;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED = -1;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE = 1;
    public static final String MAX_AD_CONTENT_RATING_G = "G";
    public static final String MAX_AD_CONTENT_RATING_PG = "PG";
    public static final String MAX_AD_CONTENT_RATING_T = "T";
    public static final String MAX_AD_CONTENT_RATING_MA = "MA";
    public Builder toBuilder() { return null; }
    public static class Builder {
        public Builder setTagForChildDirectedTreatment(int tag) { return this; }
        public Builder setTagForUnderAgeOfConsent(int tag) { return this; }
        public Builder setMaxAdContentRating(String rating) { return this; }
        public RequestConfiguration build() { return null; }
    }
}
